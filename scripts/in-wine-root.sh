#!/usr/bin/env bash
# Runs one command inside the Wine root, in the current folder and with the Wine, display and
# test settings of this environment:
#   scripts/in-wine-root.sh [--root ROOT] COMMAND [ARG...]
# The command gets a mount namespace of its own with private mounts: /proc, /sys, /dev, the X
# server's sockets, and this checkout (plus the folders in QL_WINE_ROOT_BINDS, colon-separated)
# at the same paths as outside. The mounts end with the last process of the namespace (so also
# when a test fails or is killed), and nothing is ever mounted on the host itself.
set -euo pipefail
checkout=$(realpath "$(dirname "$0")/..")
root="$checkout/build/wine-root"
if [ "${1:-}" = "--root" ]; then root=$(realpath "$2"); shift 2; fi

if [ -z "${QL_IN_WINE_ROOT_NS:-}" ]; then
  QL_IN_WINE_ROOT_NS=1 exec unshare --mount --propagation private -- "$0" --root "$root" "$@"
fi

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
binds=("$checkout")
[ -d /tmp/.X11-unix ] && binds+=(/tmp/.X11-unix)
IFS=: read -r -a extra <<< "${QL_WINE_ROOT_BINDS:-}"
for folder in "${binds[@]}" "${extra[@]}"; do
  [ -n "$folder" ] || continue
  mkdir -p "$root$folder"
  mount --bind "$folder" "$root$folder"
done

runtime="/run/user/$(id -u)"
mkdir -p "$root$runtime" && chmod 700 "$root$runtime"
settings=(PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root "XDG_RUNTIME_DIR=$runtime"
          "LANG=${LANG:-C.UTF-8}")
for name in $(compgen -e); do
  case "$name" in WINE*|QL_*|DISPLAY|LC_ALL|TERM) settings+=("$name=${!name}") ;; esac
done
exec chroot "$root" /usr/bin/env -i -C "$PWD" "${settings[@]}" "$@"
