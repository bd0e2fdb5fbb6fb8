#!/bin/sh
# Refuses an install prefix that is not an absolute path: a shell that leaves
# "~" in PREFIX=~/.local as it is would install into a folder named "~" below
# the checkout, and the desktop entries would name it so.
# Usage: absolute-prefix.sh PREFIX
case $1 in
  /*) exit 0 ;;
  *) echo "PREFIX must be an absolute path, such as PREFIX=\$HOME/.local; '$1' is not" >&2; exit 2 ;;
esac
