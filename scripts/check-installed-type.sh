#!/bin/bash
# With the package installed: a data file has the program's type whatever its
# name, and other files named *.dat keep a type of their own.
# Usage: scripts/check-installed-type.sh DATAFILE
set -euo pipefail
data="$1"
type=application/x-mosarix-data
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

contenttype() {
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

cp "$data" "$work/level.dat"
cp "$data" "$work/level"
cp "$data" "$work/level.lvl"
head -c 4096 /dev/urandom >"$work/random.dat"
printf 'plain text, not a data file\n' >"$work/text.dat"
for name in level.dat level level.lvl; do
    got="$(contenttype "$work/$name")"
    [[ "$got" == "$type" ]] || { echo "a data file named $name is $got, not $type" >&2; exit 1; }
done
for name in random.dat text.dat; do
    got="$(contenttype "$work/$name")"
    [[ "$got" != "$type" ]] || { echo "$name is claimed as $type" >&2; exit 1; }
done
echo "data file type: by its magic alone ($type for a data file under any name no other type claims, not for other .dat files)"
