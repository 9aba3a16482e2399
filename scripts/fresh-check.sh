#!/usr/bin/env bash
# The README's test command on a fresh Debian 12, as CI runs it: makes a
# minimal Debian 12 root with debootstrap, copies the committed tree into it
# and runs `bash .ci/run` there as root, with CI=true, in a clean
# environment and without standard input. Prints the outcome and how long
# the run took; the exit status is the run's.
#   bash scripts/fresh-check.sh [--keep] [COMMIT]
# COMMIT defaults to HEAD; changes not committed are not copied. --keep
# leaves the root in place afterwards (several GB); by default only the log
# is kept. Not part of CI: it takes as long as a whole CI run, plus the
# downloads. Needs root; installs debootstrap when it is missing.
#
# The root starts pristine every time: a new debootstrap (--variant=minbase)
# from the machine's own Debian mirror, with the bookworm suites the machine
# uses (bookworm, and bookworm-updates and bookworm-security when the machine
# has them, as an installed Debian 12 does). Where the machine reaches the
# registries through a certificate authority of its own, its CA
# certificates, /etc/npmrc and the file NODE_EXTRA_CA_CERTS names go in too.
# Everything runs in a mount namespace of its own, so the root's mounts
# vanish with the run, however it ends.
set -euo pipefail
cd "$(dirname "$0")/.."

keep=0
if [ "${1:-}" = --keep ]; then keep=1; shift; fi
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-check: run as root (sudo bash scripts/fresh-check.sh)" >&2
    exit 2
fi
bash scripts/install-missing.sh debootstrap

# The machine's mirrors for Debian 12's suites, from its apt sources.
declare -A site=()
while read -r url suite; do
    case "$suite" in
        bookworm | bookworm-updates | bookworm-security) site[$suite]=${site[$suite]:-$url} ;;
    esac
done < <(apt-get indextargets --format '$(SITE) $(RELEASE)' 'Created-By: Packages' 2>/dev/null | sort -u)
mirror=${site[bookworm]:-http://deb.debian.org/debian}

work=$(mktemp -d /var/tmp/vullo-fresh.XXXXXX)
root=$work/root
log=$work/run.log
cleanup() {
    if [ "$keep" -eq 0 ] && [ -d "$root" ]; then
        # The mounts live in the run's own namespace: here root/ is plain folders.
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "fresh-check: commit $(git log -1 --format='%h %s' "$commit")"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "fresh-check: the work tree has changes that are not committed; they are not copied"
echo "fresh-check: making a minimal Debian 12 root in $root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 || {
    tail -n 20 "$work/debootstrap.log" >&2
    echo "fresh-check: debootstrap failed (log: $work/debootstrap.log)" >&2
    exit 1
}
{
    echo "deb $mirror bookworm main"
    [ -z "${site[bookworm-updates]:-}" ] || echo "deb ${site[bookworm-updates]} bookworm-updates main"
    [ -z "${site[bookworm-security]:-}" ] || echo "deb ${site[bookworm-security]} bookworm-security main"
} >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The machine's own certificate authority, for npm and node. Files under
# /etc/ssl/certs are left to the root's ca-certificates, which adds the
# copied certificates when it is installed.
env_ca=()
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
ca_files=()
if [ -f /etc/npmrc ]; then
    cp /etc/npmrc "$root/etc/npmrc"
    ca_files+=("$(sed -n 's/^[[:space:]]*cafile[[:space:]]*=[[:space:]]*//p' /etc/npmrc | tail -n 1)")
fi
if [ -n "${NODE_EXTRA_CA_CERTS:-}" ]; then
    env_ca=("NODE_EXTRA_CA_CERTS=$NODE_EXTRA_CA_CERTS")
    ca_files+=("$NODE_EXTRA_CA_CERTS")
fi
for f in "${ca_files[@]}"; do
    case "$f" in
        "" | /etc/ssl/certs/*) ;;
        *) if [ -f "$f" ]; then install -D -m 644 "$f" "$root$f"; fi ;;
    esac
done

echo "fresh-check: copying the tree of $commit to /root/vullo in the root"
mkdir -p "$root/root/vullo"
git archive --format=tar "$commit" | tar -x -C "$root/root/vullo"

# Each line of the run, prefixed with the minutes and seconds since its start,
# so that the log tells what each stage took.
stamp() {
    local line now
    while IFS= read -r line || [ -n "$line" ]; do
        printf -v now '%(%s)T' -1
        printf '[%3d:%02d] %s\n' $(((now - start) / 60)) $(((now - start) % 60)) "$line"
    done
}

echo "fresh-check: running bash .ci/run as root with CI=true (log: $log)"
start=$(date +%s)
status=0
unshare --mount --propagation private -- bash -euo pipefail -c '
    root=$1; shift
    mount --bind /dev "$root/dev"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    mount --bind /dev/pts "$root/dev/pts"
    mount --bind /proc "$root/proc"
    mount --bind /sys "$root/sys"
    exec chroot "$root" "$@"
' fresh-check "$root" \
    env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root CI=true "${env_ca[@]}" \
    bash -c 'cd /root/vullo && exec bash .ci/run' </dev/null 2>&1 | stamp | tee "$log" || status=$?
elapsed=$(($(date +%s) - start))

took=$(printf '%dm %02ds' $((elapsed / 60)) $((elapsed % 60)))
if [ "$status" -eq 0 ]; then
    echo "fresh-check: PASSED: bash .ci/run on a fresh Debian 12 took $took ($elapsed s), $(nproc) cores"
else
    echo "fresh-check: FAILED: bash .ci/run exited with status $status after $took ($elapsed s) (log: $log)"
fi
[ "$keep" -eq 0 ] || echo "fresh-check: the root is kept in $root"
exit "$status"
