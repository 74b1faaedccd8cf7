#!/usr/bin/env bash
# A duel through a home router, in network namespaces this test makes and
# removes again: "home" holds the host, behind "router", which runs miniupnpd
# (UPnP IGD and NAT-PMP over nftables) and masquerades home's network; "far"
# holds the guest, on the router's outer side, with no way into home but the
# mapping the host asks for. No namespace has a route beyond these three, so
# no packet leaves them.
#
#  1. UPnP: the host's offer learns the router's outer address; its short
#     lease is renewed while the offer stands; the guest joins the real duel
#     at that address and port; when the duel ends the mapping is gone at the
#     router, while the game goes on.
#     An offer withdrawn takes its mapping with it too.
#  2. NAT-PMP alone (UPnP off at the router): the offer learns the address
#     the same way; SIGTERM ends the game and the mapping is gone.
#  3. miniupnpd stopped: the offer dialog says what the host can do.
#
# miniupnpd 2.3 refuses to forward when its outer interface has a private or
# reserved address (the documentation ranges included), so the router's outer
# side carries 11.31.0.0/24, which exists only inside these namespaces.
#
# Needs root, ip netns, nft and miniupnpd (Debian: iproute2, nftables,
# miniupnpd-nftables); where they are missing the test says so and is skipped.
set -u
probe=$1
port=47110
aussen=11.31.0.1

skip() {
    echo "router_netns übersprungen: $*"
    exit 77
}
fail() {
    echo "router_netns FEHLER: $*"
    for f in "$arbeit"/*.out "$arbeit"/miniupnpd.log; do
        [[ -f $f ]] && { echo "--- $f"; tail -n 30 "$f"; }
    done
    exit 1
}

[[ $(id -u) == 0 ]] || skip "Netzwerk-Namensräume brauchen root"
for p in ip nft miniupnpd timeout; do
    command -v "$p" >/dev/null || skip "$p fehlt (Debian: iproute2 nftables miniupnpd-nftables coreutils)"
done

ns=fesko$$
home=$ns-home
router=$ns-router
far=$ns-far
arbeit=$(mktemp -d)
pids=()

# `ip netns exec` forks: the program it runs is a child of the pid we have.
signal() { # signal pid
    pkill -"$1" -P "$2" 2>/dev/null
}
aufraeumen() {
    for p in "${pids[@]}"; do
        signal TERM "$p"
        kill "$p" 2>/dev/null
    done
    for p in "${pids[@]}"; do
        timeout 5 tail --pid="$p" -f /dev/null 2>/dev/null
    done
    # Deleting the namespaces deletes their veth pairs with them.
    for n in "$home" "$router" "$far"; do
        ip netns del "$n" 2>/dev/null
    done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

ip netns add "$home" 2>/dev/null || skip "kein Netzwerk-Namensraum anzulegen (ip netns add)"
ip netns add "$router" && ip netns add "$far" || fail "Namensräume"
in_ns() {
    local n=$1
    shift
    ip netns exec "$n" "$@"
}
for n in "$home" "$router" "$far"; do
    ip -n "$n" link set lo up
done
ip link add "$ns-h" netns "$home" type veth peer name "$ns-ri" netns "$router" || fail "veth home"
ip link add "$ns-ra" netns "$router" type veth peer name "$ns-f" netns "$far" || fail "veth far"
ip -n "$home" addr add 10.31.0.2/24 dev "$ns-h"
ip -n "$router" addr add 10.31.0.1/24 dev "$ns-ri"
ip -n "$router" addr add $aussen/24 dev "$ns-ra"
ip -n "$far" addr add 11.31.0.2/24 dev "$ns-f"
for l in "$home $ns-h" "$router $ns-ri" "$router $ns-ra" "$far $ns-f"; do
    set -- $l
    ip -n "$1" link set "$2" up
done
ip -n "$home" route add default via 10.31.0.1
in_ns "$router" sysctl -qw net.ipv4.ip_forward=1

# The router's firewall: home may go out, nothing comes in but answers and
# what miniupnpd opens in its own chains.
cat >"$arbeit/router.nft" <<EOF
table inet filter {
    chain forward {
        type filter hook forward priority 0; policy drop;
        ct state established,related accept
        iifname "$ns-ri" accept
        jump miniupnpd
    }
    chain miniupnpd {
    }
}
table inet nat {
    chain prerouting {
        type nat hook prerouting priority -100; policy accept;
        jump prerouting_miniupnpd
    }
    chain postrouting {
        type nat hook postrouting priority 100; policy accept;
        jump postrouting_miniupnpd
        oifname "$ns-ra" masquerade
    }
    chain prerouting_miniupnpd {
    }
    chain postrouting_miniupnpd {
    }
}
EOF
in_ns "$router" nft -f "$arbeit/router.nft" || fail "nftables im Router"

mupid=
starte_miniupnpd() { # upnp: yes or no
    cat >"$arbeit/miniupnpd.conf" <<EOF
ext_ifname=$ns-ra
listening_ip=$ns-ri
enable_upnp=$1
enable_natpmp=yes
secure_mode=yes
upnp_table_name=filter
upnp_nat_table_name=nat
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
allow 1024-65535 10.31.0.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
EOF
    : >"$arbeit/miniupnpd.log"
    in_ns "$router" timeout 200 miniupnpd -f "$arbeit/miniupnpd.conf" -d -4 \
        -P "$arbeit/miniupnpd.pid" >>"$arbeit/miniupnpd.log" 2>&1 &
    mupid=$!
    pids+=("$mupid")
    for _ in $(seq 100); do
        grep -q "Listening for NAT-PMP" "$arbeit/miniupnpd.log" && return 0
        sleep 0.1
    done
    fail "miniupnpd meldet sich nicht"
}
stoppe_miniupnpd() {
    signal TERM "$mupid"
    timeout 10 tail --pid="$mupid" -f /dev/null || fail "miniupnpd endet nicht"
}

weiterleitung() { # is the port forwarded at the router now?
    in_ns "$router" nft list chain inet nat prerouting_miniupnpd | grep -q "dport $port "
}

# Waits up to 30 s for a line of a side's output that matches.
warte_auf() { # file pattern
    for _ in $(seq 300); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

host() { # name, further arguments
    local name=$1
    shift
    LANG=C in_ns "$home" "$probe" anbieten $port "$@" >"$arbeit/$name.out" 2>&1 &
    hostpid=$!
    pids+=("$hostpid")
}
ende_abwarten() { # pid of a side, which must end by itself and well
    timeout 20 tail --pid="$1" -f /dev/null || fail "das Spiel endet nicht"
    wait "$1"
    local status=$?
    ((status == 0)) || fail "das Spiel endet mit Status $status"
}

# 1. UPnP, a whole duel's connection, the mapping gone once the duel ends.
# A lease of 3 s, renewed by the game, outlives three of its own lengths.
starte_miniupnpd yes
host upnp --mietzeit 3
warte_auf "$arbeit/upnp.out" '^AUSSEN\|^KEIN' || fail "keine Antwort des Routers"
grep -q "^AUSSEN $aussen $port UPnP IGD" "$arbeit/upnp.out" || fail "falsche äußere Adresse"
weiterleitung || fail "der Router leitet den Port nicht weiter"
sleep 9
weiterleitung || fail "die Weiterleitung ist abgelaufen, nicht erneuert"
# The guest has the invite code alone, which names the router's outer address first.
code=$(sed -n 's/^CODE //p' "$arbeit/upnp.out")
[[ -n "$code" ]] || fail "kein Einladungscode"
LANG=C in_ns "$far" timeout 60 "$probe" beitreten "$code" >"$arbeit/gast.out" 2>&1 ||
    fail "der Gast kommt mit dem Code nicht durch den Router"
grep -q "^VERBUNDEN HEIM" "$arbeit/gast.out" || fail "der Gast hat das Duell nicht begonnen"
warte_auf "$arbeit/upnp.out" '^FREIGABE' || fail "das Duell endet nicht"
grep -q "^FREIGABE ZU" "$arbeit/upnp.out" || fail "die Freigabe überdauert das Duell"
weiterleitung && fail "die Weiterleitung überdauert das Duell"
signal TERM "$hostpid"
ende_abwarten "$hostpid"
grep -q "^ENDE PROGRAMM" "$arbeit/upnp.out" || fail "kein geordnetes Ende"
# An offer withdrawn takes its mapping with it.
host zurueck --bis-ergebnis
ende_abwarten "$hostpid"
grep -q "^AUSSEN $aussen $port UPnP IGD" "$arbeit/zurueck.out" || fail "kein zweites Angebot"
grep -q "^ANGEBOT ZU" "$arbeit/zurueck.out" || fail "das Angebot wurde nicht zurückgezogen"
weiterleitung && fail "die Weiterleitung überdauert das Angebot"
stoppe_miniupnpd

# 2. NAT-PMP alone, the game ended by SIGTERM while the offer stands.
starte_miniupnpd no
host natpmp
warte_auf "$arbeit/natpmp.out" '^AUSSEN\|^KEIN' || fail "keine Antwort des Routers über NAT-PMP"
grep -q "^AUSSEN $aussen $port NAT-PMP" "$arbeit/natpmp.out" || fail "NAT-PMP nicht genutzt"
weiterleitung || fail "der Router leitet den Port über NAT-PMP nicht weiter"
signal TERM "$hostpid"
ende_abwarten "$hostpid"
grep -q "^ENDE PROGRAMM" "$arbeit/natpmp.out" || fail "kein geordnetes Ende nach SIGTERM"
weiterleitung && fail "die Weiterleitung überdauert SIGTERM"
stoppe_miniupnpd

# 3. No router answers: the sentence with the port to forward by hand.
host ohne --bis-ergebnis
ende_abwarten "$hostpid"
grep -q "^KEIN ROUTER [0-9]*: Kein Router hat den Port geöffnet: Leite TCP-Port $port " \
    "$arbeit/ohne.out" || fail "der Satz für den Spieler fehlt"

# What the router search took, for the report (milliseconds).
echo "router_netns: Suche UPnP $(awk '/^AUSSEN/ {print $NF}' "$arbeit/upnp.out") ms," \
    "NAT-PMP $(awk '/^AUSSEN/ {print $NF}' "$arbeit/natpmp.out") ms," \
    "kein Router $(sed -n 's/^KEIN ROUTER \([0-9]*\):.*/\1/p' "$arbeit/ohne.out") ms;" \
    "Entfernen UPnP $(awk '/^ANGEBOT ZU/ {print $NF}' "$arbeit/zurueck.out") ms," \
    "NAT-PMP $(awk '/^ANGEBOT ZU/ {print $NF}' "$arbeit/natpmp.out") ms"
exit 0
