// The precompiled header is built from this empty source.
