#!/usr/bin/env bash
# Makes the Debian 13 root in which Wine 10 runs 32-bit Windows programs on hosts that cannot
# execute 32-bit x86 code: its 32-bit loader runs under qemu-i386 user emulation. Done once per
# machine (about 3 minutes, 2.7 GB); an existing complete root is left as it is.
#   scripts/make-wine-root.sh [ROOT]        (default build/wine-root)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(realpath -m "${1:-build/wine-root}")
stamp="$root/.qlauncher-wine-root-1"   # raise the number when the recipe below changes
[ -f "$stamp" ] && exit 0

mirror=${QL_DEBIAN_MIRROR:-http://deb.debian.org/debian}
command -v debootstrap >/dev/null || {
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >&2
}

# Start from nothing: a half-made root (an interrupted earlier run) is not repaired.
rm -rf --one-file-system "$root"
mkdir -p "$root"
echo "Making the Wine root $root (once) ..." >&2
debootstrap --variant=minbase --include=ca-certificates trixie "$root" "$mirror" >&2

in_root() { scripts/in-wine-root.sh --root "$root" "$@"; }
runtime_libs="libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3 libxxf86vm1 libgnutls30t64 libdbus-1-3 libfreetype6 libfontconfig1"
i386_libs=$(for lib in $runtime_libs; do printf '%s:i386 ' "$lib"; done)
in_root /bin/sh -c "dpkg --add-architecture i386 && apt-get update -qq &&
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    wine wine64 libwine wine32:i386 libwine:i386 qemu-user fonts-wine $runtime_libs $i386_libs &&
  apt-get clean" >&2

# Wine starts its 32-bit loader by path, also for its own 32-bit children: put a wrapper at
# that path that runs the real loader under qemu, with argv[0] kept so children come back here.
in_root dpkg-divert --local --rename --divert /usr/lib/wine/wine.i386 --add /usr/lib/wine/wine >&2
cat > "$root/usr/lib/wine/wine" <<'WRAPPER'
#!/bin/sh
WINELOADERNOEXEC=1 exec qemu-i386 -0 /usr/lib/wine/wine /usr/lib/wine/wine.i386 "$@"
WRAPPER
chmod 755 "$root/usr/lib/wine/wine"
touch "$stamp"
echo "Wine root ready: $root" >&2
