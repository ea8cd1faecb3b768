# Sourced by the other scripts: goes to the top of the checkout, and sees that all is there to build with.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
  local wanted missing as_root=()
  wanted=$(grep -v '^#' scripts/packages.txt | sort)
  if ! command -v apt-get >/dev/null; then
    [ -f build/build.ninja ] || echo "There is no apt here. Brockwen needs what Debian calls:" $wanted >&2
    return 0
  fi
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
  [ -n "$missing" ] || return 0

  echo "Installing:" $missing
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "This needs root, and there is no sudo here. As root, run:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends" $missing >&2
      exit 1
    fi
    echo "This needs root, so it runs through sudo."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

install_missing_packages
[ -f build/build.ninja ] || cmake --preset default
