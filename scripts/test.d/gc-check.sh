#!/usr/bin/env bash
# Fails when the program carries code of ours that it never reaches (see
# scripts/gc-check.sh).  Builds nothing new: run after the dev build.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/gc-check.sh
