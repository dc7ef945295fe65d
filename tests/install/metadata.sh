#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the manual page pass their
# validators without an error or a warning.
#
#   metadata.sh PACKAGING_DIR
set -euo pipefail
packaging=$1
for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing (tools/install-deps test)"; exit 77; }
done

desktop-file-validate "$packaging"/*.desktop
appstreamcli validate --no-net "$packaging"/*.metainfo.xml
# man prints groff's complaints on standard error and still succeeds.
complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 "$packaging/verdelune.6" 2>&1 >/dev/null)
[ -z "$complaints" ] || { echo "FAIL: the manual page: $complaints" >&2; exit 1; }
echo "metadata: desktop entry, AppStream metadata and manual page are valid"
