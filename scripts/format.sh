#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format (clang-format 14).
#   scripts/format.sh            formats every tracked source in place
#   scripts/format.sh FILE...    formats those files
#   scripts/format.sh --check    lists unformatted sources and fails if there are any
# Sources named in scripts/format-pending.txt predate the style and are not
# checked until the whole tree has been formatted once (then the list goes).
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format)}
sources() { git ls-files -- '*.cpp' '*.h'; }

if [[ "${1:-}" == "--check" ]]; then
    pending=scripts/format-pending.txt
    bad=0
    while IFS= read -r f; do
        [[ -f "$pending" ]] && grep -qxF "$f" "$pending" && continue
        if ! "$FORMAT" --dry-run -Werror "$f" >/dev/null 2>&1; then
            echo "not formatted: $f (run scripts/format.sh $f)"
            bad=1
        fi
    done < <(sources)
    exit $bad
fi

if [[ $# -gt 0 ]]; then
    "$FORMAT" -i "$@"
else
    sources | xargs "$FORMAT" -i
    rm -f scripts/format-pending.txt
fi
