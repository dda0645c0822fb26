#!/usr/bin/env bash
# Fails when a layer's link list and the includes of its sources differ (see
# scripts/layer-check.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/layer-check.sh
