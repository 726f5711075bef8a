#!/usr/bin/env bash
# maildrop's reformime on the converter benchmark's input: every leaf part of every file of a folder extracted
# to files. This reformime crashes when -x is given no -s, so each message is listed first (reformime -i).
#   reformime_extract.sh INPUT-FOLDER OUTPUT-FOLDER
out=$2
extract() {
  local file=$1 list= section= key value
  while read -r key value; do
    case $key in
      section:) section=$value ;;
      content-type:) [[ $value == multipart/* || $value == message/rfc822 ]] || list+=${list:+,}$section ;;
    esac
  done < <(reformime -i < "$file")
  # A part whose file name another part of the message has already taken is skipped ("... exists.").
  [ -z "$list" ] || reformime -s "$list" -x"$out/${file##*/}-" < "$file" > /dev/null
}
for f in "$1"/*; do extract "$f" || echo "reformime failed on $f" >&2; done
