#!/usr/bin/env bash
# Writes three sample firmware images of random bytes, for trying the firmware update against
# the stand-in's boot loader (./run --firmware). They are no firmware at all: they must never
# reach a real instrument, so they go only into the folder given here, never beside the program
# that ./run --instrument starts, and nothing installs them.
#   tools/firmware-samples/make_samples.sh FOLDER
# Each image is Intel HEX: data records of 16 random bytes from address 0, then the record at
# which the program stops sending (":020000040020DA") and the end-of-file record, with CR LF
# line ends as on the system the images come from.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
folder=$1
mkdir -p "$folder"

readonly bytes_per_record=16
readonly stop_record=':020000040020DA'
readonly end_of_file_record=':00000001FF'

# write_image FILE RECORDS
write_image() {
  local file=$1 records=$2
  local -a data
  # One two-digit hex number per line, from as many random bytes as the records hold.
  mapfile -t data < <(od -An -v -tx1 -N $((records * bytes_per_record)) /dev/urandom |
    tr -s ' ' '\n' | sed '/^$/d')
  {
    local record address line sum i byte
    for ((record = 0; record < records; record++)); do
      address=$((record * bytes_per_record))
      printf -v line ':%02X%04X00' "$bytes_per_record" "$address"
      sum=$((bytes_per_record + (address >> 8) + (address & 0xFF)))
      for ((i = 0; i < bytes_per_record; i++)); do
        byte=$((16#${data[record * bytes_per_record + i]}))
        printf -v line '%s%02X' "$line" "$byte"
        sum=$((sum + byte))
      done
      # The checksum makes the bytes of the record add up to zero, modulo 256.
      printf '%s%02X\r\n' "$line" $(((256 - (sum & 0xFF)) & 0xFF))
    done
    printf '%s\r\n%s\r\n' "$stop_record" "$end_of_file_record"
  } >"$file"
}

# Sizes differ, so that one can tell by the transfer's length which image was chosen.
write_image "$folder/MOD02.vfw" 48
write_image "$folder/MOD04.vfw" 64
write_image "$folder/MOD06.vfw" 96
