#!/bin/sh
# Installs the Debian packages the build needs when they are missing: with
# apt-get as root, otherwise by printing the command to run. Usage: deps.sh PKG...
missing=""
for pkg in "$@"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $pkg" ;;
  esac
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = "0" ]; then
  echo "Installing:$missing"
  # A new machine has no package lists yet: fetched first, apt-get finds every package.
  if ! ls /var/lib/apt/lists/*_Packages >/dev/null 2>&1; then
    apt-get update >/dev/null || { echo "apt-get update failed" >&2; exit 1; }
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y $missing >/dev/null || {
    apt-get update >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y $missing >/dev/null
  } || { echo "apt-get could not install:$missing" >&2; exit 1; }
else
  echo "Glyvant needs these Debian packages:$missing" >&2
  echo "Install them with:  sudo apt-get install -y$missing" >&2
  exit 1
fi
