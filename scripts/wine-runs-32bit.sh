#!/usr/bin/env bash
# Exit 0 when this host's Wine can run 32-bit Windows programs. Its 32-bit loader is a 32-bit
# Linux program, which a kernel without 32-bit emulation refuses ("Exec format error").
exec /usr/lib/wine/wine --version >/dev/null 2>&1
