#!/usr/bin/env bash
# make_guest.sh BUILD_FOLDER STATION_FOLDER OUT_FOLDER
# Makes a small PC to emulate: Debian's kernel, with the parallel port's four modules, and an
# initramfs of busybox, the suite and its libraries, the port holder and a copy of the station
# folder. Its last line is the kernel's path. The packages are fetched once, into the build folder.
set -euo pipefail
build=$1 station=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
cache=$build/emulated_pc
root=$cache/root

# Debian's current kernel, as the package lists name it.
download_packages() {
  local kernel
  kernel=$(apt-cache depends linux-image-amd64 2>/dev/null |
    awk '/Depends: linux-image-/ {print $2; exit}')
  [ -n "$kernel" ] && (cd "$cache/packages" && apt-get download -qq -o APT::Sandbox::User="$(id -un)" "$kernel" busybox-static)
}

fetch_packages() {
  rm -rf "$cache/packages"
  mkdir -p "$cache/packages"
  # Lists that are missing or old name no kernel, or one that is no longer there.
  download_packages || { apt-get update -qq && download_packages; }
  rm -rf "$root.new"
  for package in "$cache"/packages/*.deb; do dpkg-deb -x "$package" "$root.new"; done
  mv "$root.new" "$root"
}
[ -d "$root" ] || fetch_packages >&2

tree=$out/tree
rm -rf "$tree"
mkdir -p "$tree"/{bin,dev,proc,sys,lib/modules,suite}
cp "$root/bin/busybox" "$tree/bin/"
cp "$here/guest/init" "$tree/init"
modules=$(echo "$root"/lib/modules/*/kernel/drivers)
cp "$modules"/parport/parport.ko "$modules"/parport/parport_pc.ko "$modules"/char/ppdev.ko \
  "$modules"/char/lp.ko "$tree/lib/modules/"

cp -r "$build/bin" "$build/share" "$tree/suite/"
cp "$build/tests/krtportholder" "$tree/suite/bin/"
cp -r "$station" "$tree/station"
for library in $(ldd "$tree"/suite/bin/* | grep -o '/[^ ]* (0x' | cut -d ' ' -f 1 | sort -u); do
  mkdir -p "$tree$(dirname "$library")"
  cp -L "$library" "$tree$library"
done

(cd "$tree" && find . | "$root/bin/busybox" cpio -o -H newc 2>/dev/null | gzip -1 >"$out/initrd.gz")
echo "$root"/boot/vmlinuz-*
