#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/install-deps.sh play|test|web
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kind=${1:-test}

# One package per line; lines starting with # are comments.
read_list() { grep -v '^\s*#' "$here/packages/$1.txt" | grep -v '^\s*$' || true; }

wanted=$(read_list common)
if [ "$kind" = test ]; then wanted="$wanted $(read_list test) $(read_list web)"; fi
if [ "$kind" = web ]; then wanted="$wanted $(read_list web)"; fi

# What the installed packages provide besides themselves: a Node.js built with its
# own npm provides "npm", and Debian's npm could not be installed beside it.
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
  sed -n 's/^ii *|//p' | tr ',' '\n' | sed 's/([^)]*)//g; s/^ *//; s/ *$//' | sort -u)

missing=()
for p in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' &&
     ! grep -qxF "$p" <<<"$provided"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
