#!/usr/bin/env python3
"""olk-service behind a real nginx on loopback, set up by the site file the
package ships (dist/nginx/olk-service.conf, its ports and certificate
replaced): the client's address reaches the service through the proxy and
nobody else can forge it, the rate limits count players, not the proxy.
The service's own TLS (--tls-cert, --tls-key) is tried with the same
certificate.

With OLK_TEST_POSTGRESQL set (inside pg_virtualenv) two instances share one
PostgreSQL database behind that nginx: a member logged in through one is
served by the other, concurrent score posts and Tevs transfers through both
lose nothing and make no Tevs, and both read the same world top ten.
Without it, one instance on SQLite.

Clients connect from chosen 127.x addresses: every one of them is loopback.
"""

import argparse
import concurrent.futures
import http.client
import os
import re
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_listening(port, process, log):
    deadline = time.time() + 30
    while time.time() < deadline:
        if process.poll() is not None:
            fail("%s ended early:\n%s" % (process.args[0], open(log).read()))
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.1)
    fail("nothing listens on port %d:\n%s" % (port, open(log).read()))


TLS = ssl._create_unverified_context()


def request(port, method, path, body=None, source="127.0.0.1", headers=None, tls=False):
    """One request on a new connection from `source`: (status, body, headers)."""
    if tls:
        connection = http.client.HTTPSConnection("127.0.0.1", port, timeout=30,
                                                 source_address=(source, 0), context=TLS)
    else:
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30,
                                                source_address=(source, 0))
    all_headers = {"Content-Type": "application/x-www-form-urlencoded"} if body is not None else {}
    all_headers.update(headers or {})
    connection.request(method, path, body=body, headers=all_headers)
    reply = connection.getresponse()
    data = reply.read()
    connection.close()
    return reply.status, data, reply


def raw_form(fields):
    return "&".join("%s=%s" % pair for pair in fields).encode("cp1251")


def list_form(fields):
    return "&&".join("%s=%s" % pair for pair in fields).encode()


def registration(nick):
    return raw_form([("nick", nick), ("pw", "secret1"), ("city", "Omsk"),
                     ("country1", "Russia"), ("country2", "1-001"), ("sex", "M"),
                     ("email", "x@example.org"), ("dater", "12.12.2026"), ("R01", "xxx"),
                     ("R02", "xxx"), ("R03", "xxx"), ("R04", "0"), ("R05", "0"), ("R06", "0")])


def login(nick, password="secret1"):
    return list_form([("nick", nick), ("pw", password), ("label0", "0")])


def score_post(nick, score):
    return raw_form([("gid", "804"), ("nick", nick), ("city", "Omsk"), ("country", "1-001"),
                     ("score", str(score)), ("R7", "M"), ("R8", "5.7f"), ("R9", "#"),
                     ("R10", "#")]) + b"*"


TABLE = list_form([("gid", "804")])


def cookie_of(reply):
    value = reply.getheader("Set-Cookie") or ""
    return value.split(";")[0]


def site_config(site, upstreams, http_port, https_port, cert, key):
    """The shipped site file with this run's ports and certificate; each
    replacement must take, so a changed file is noticed here."""
    text = open(site).read()
    servers = "".join("    server 127.0.0.1:%d;\n" % port for port in upstreams)
    replacements = [
        (r"(?m)^\s*server 127\.0\.0\.1:\d+;\n\s*# server 127\.0\.0\.1:\d+;\n", servers),
        (r"(?m)^\s*listen \[::\]:80;\n", ""),
        (r"(?m)^\s*listen \[::\]:443 ssl;\n", ""),
        (r"listen 80;", "listen 127.0.0.1:%d;" % http_port),
        (r"listen 443 ssl;", "listen 127.0.0.1:%d ssl;" % https_port),
        (r"ssl_certificate \S+;", "ssl_certificate %s;" % cert),
        (r"ssl_certificate_key \S+;", "ssl_certificate_key %s;" % key),
    ]
    for pattern, replacement in replacements:
        text, count = re.subn(pattern, replacement, text)
        check(count == 1, "the site file no longer has %r" % pattern)
    return text


def psql(sql):
    return subprocess.run(["psql", "-X", "-q", "-t", "-A", "-c", sql], check=True,
                          capture_output=True, text=True).stdout.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--service", required=True)
    parser.add_argument("--site", required=True)
    args = parser.parse_args()
    nginx = shutil.which("nginx") or "/usr/sbin/nginx"
    check(os.path.exists(nginx), "nginx is not installed")

    postgresql = os.environ.get("OLK_TEST_POSTGRESQL", "")
    work = tempfile.mkdtemp(prefix="olk-nginx-")
    os.chmod(work, 0o755)  # nginx's workers write their buffers here
    processes = []
    try:
        if postgresql:
            psql("DROP TABLE IF EXISTS schema_version, members, sessions, member_info, "
                 "game_records, scores, statistics, tour_seats, tour_players CASCADE")
        instances = 2 if postgresql else 1
        ports = [free_port() for _ in range(instances)]
        for n, port in enumerate(ports):
            database = postgresql or "sqlite:%s/olk.sqlite" % work
            log = "%s/service%d.log" % (work, n)
            processes.append(subprocess.Popen(
                [args.service, "--listen", "127.0.0.1:%d" % port, "--data", "%s/data" % work,
                 "--database", database, "--no-relay", "--trusted-proxy", "127.0.0.1"],
                stderr=open(log, "w")))
            # One after the other: the first makes the schema.
            wait_listening(port, processes[-1], log)

        cert, key = "%s/cert.pem" % work, "%s/key.pem" % work
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-subj", "/CN=olk.example.org", "-keyout", key, "-out", cert],
                       check=True, capture_output=True)
        http_port, https_port = free_port(), free_port()
        with open("%s/site.conf" % work, "w") as f:
            f.write(site_config(args.site, ports, http_port, https_port, cert, key))
        user = "user root;\n" if os.geteuid() == 0 else ""
        with open("%s/nginx.conf" % work, "w") as f:
            f.write("%sdaemon off;\npid %s/nginx.pid;\nerror_log %s/error.log;\n"
                    "events { worker_connections 1024; }\n"
                    "http {\n  access_log %s/access.log;\n  client_body_temp_path %s/body;\n"
                    "  proxy_temp_path %s/proxy;\n  fastcgi_temp_path %s/fastcgi;\n"
                    "  uwsgi_temp_path %s/uwsgi;\n  scgi_temp_path %s/scgi;\n"
                    "  include %s/site.conf;\n}\n" % ((user,) + (work,) * 9))
        processes.append(subprocess.Popen(
            [nginx, "-e", "%s/error.log" % work, "-p", work, "-c", "%s/nginx.conf" % work],
            stderr=open("%s/nginx.out" % work, "w")))
        wait_listening(https_port, processes[-1], "%s/error.log" % work)

        def via_nginx(method, path, body=None, source="127.0.0.1", headers=None):
            return request(https_port, method, path, body, source, headers, tls=True)

        # Plain HTTP is sent on to HTTPS.
        status, _, reply = request(http_port, "GET", "/ip")
        check(status == 301 and reply.getheader("Location", "").startswith("https://"),
              "plain HTTP is not sent to HTTPS (%d)" % status)

        # The client's address comes through the proxy; nobody can forge it,
        # neither through the proxy nor around it.
        for source in ("127.0.0.2", "127.0.0.3"):
            _, body, _ = via_nginx("GET", "/ip", source=source)
            check(body == source.encode(), "through nginx %s is seen as %r" % (source, body))
        _, body, _ = via_nginx("GET", "/ip", source="127.0.0.2",
                               headers={"X-Forwarded-For": "203.0.113.9"})
        check(body == b"127.0.0.2", "a client's own X-Forwarded-For was believed: %r" % body)
        _, body, _ = request(ports[0], "GET", "/ip", source="127.0.0.4",
                             headers={"X-Forwarded-For": "203.0.113.9"})
        check(body == b"127.0.0.4", "X-Forwarded-For from a stranger was believed: %r" % body)

        # The login limit counts the player behind the proxy: one address
        # guessing passwords is stopped, another player logs in all the same.
        status, body, _ = via_nginx("POST", "/account", registration("Anna"), source="127.0.0.2")
        check(body == b"ok", "registration through nginx: %d %r" % (status, body))
        limited = False
        for _ in range(10 * instances + 6):
            status, body, _ = via_nginx("POST", "/account", login("Anna", "wrong"),
                                        source="127.0.0.5")
            check(status in (200, 429), "a wrong login: %d %r" % (status, body))
            if status == 429:
                limited = True
                break
        check(limited, "password guessing through nginx was never limited")
        status, body, anna = via_nginx("POST", "/account", login("Anna"), source="127.0.0.6")
        check(status == 200 and body.startswith(b"ok$"),
              "another player's login was limited with the guesser: %d %r" % (status, body))

        # Alone on a LAN the service speaks TLS itself, with the same
        # certificate; plain HTTP on its port gets nothing.
        tls_port = free_port()
        log = "%s/service-tls.log" % work
        processes.append(subprocess.Popen(
            [args.service, "--listen", "127.0.0.1:%d" % tls_port, "--data", "%s/tls" % work,
             "--no-relay", "--tls-cert", cert, "--tls-key", key], stderr=open(log, "w")))
        wait_listening(tls_port, processes[-1], log)
        status, body, _ = request(tls_port, "GET", "/ip", source="127.0.0.9", tls=True)
        check(status == 200 and body == b"127.0.0.9", "HTTPS on the service: %d %r" % (status, body))
        status, body, reply = request(tls_port, "POST", "/account", login("Nobody"), tls=True)
        check(status == 200 and body == b"no", "a login over HTTPS: %d %r" % (status, body))
        try:
            request(tls_port, "GET", "/ip")
            fail("plain HTTP was answered on the HTTPS port")
        except (OSError, http.client.HTTPException):
            pass

        if instances == 2:
            two_instances(ports, via_nginx, cookie_of(anna))
        print("olk-service behind nginx: %d instance(s) on %s: all checks passed"
              % (instances, "PostgreSQL" if postgresql else "SQLite"))
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in processes:
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
        if os.environ.get("OLK_KEEP_TEST_FILES"):
            print("files kept in " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


def two_instances(ports, via_nginx, anna):
    # Boris registers and logs in on one instance; both members are served
    # by the other with those sessions.
    status, body, _ = request(ports[1], "POST", "/account", registration("Boris"),
                              source="127.0.0.3")
    check(body == b"ok", "registration on the second instance: %d %r" % (status, body))
    _, _, reply = request(ports[1], "POST", "/account", login("Boris"), source="127.0.0.3")
    boris = cookie_of(reply)
    check(boris, "no session for Boris")
    psql("UPDATE members SET tevs = 1000")
    for port in ports:
        for nick, cookie in (("Anna", anna), ("Boris", boris)):
            _, body, _ = request(port, "POST", "/account",
                                 list_form([("nick", nick), ("labeltevread", "0")]),
                                 source="127.0.0.7", headers={"Cookie": cookie})
            check(body == b"$1000", "%s's balance on port %d: %r" % (nick, port, body))

    # Eight players at once, each from an address of its own, through the
    # proxy and around it to both instances: Tevs moved back and forth
    # between Anna and Boris as the game moves them, and score posts.
    def player(n):
        source = "127.0.1.%d" % (n + 1)
        sender, cookie, receiver = (("Anna", anna, "Boris") if n % 2 == 0
                                    else ("Boris", boris, "Anna"))
        moved = posted = 0
        for k in range(6):
            route = (k + n) % 3
            def send(path, body, headers=None):
                if route == 0:
                    return via_nginx("POST", path, body, source=source, headers=headers)
                return request(ports[route - 1], "POST", path, body, source=source,
                               headers=headers)
            _, body, _ = send("/account", raw_form([("nick", receiver), ("labeltevsave", "0"),
                                                    ("R04", str(k + 1))]),
                              {"Cookie": cookie})
            if body == b"ok":
                moved += 1
                send("/account", raw_form([("nick", sender), ("labeltevsave", "0"),
                                           ("R04", str(-(k + 1)))]), {"Cookie": cookie})
            _, body, _ = send("/scores", score_post("Player%d" % n, 100 * n + k))
            if body.startswith(b"ok$"):
                posted += 1
        return moved, posted

    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        results = list(pool.map(player, range(8)))
    moved = sum(r[0] for r in results)
    posted = sum(r[1] for r in results)
    check(moved == 48, "only %d of 48 transfers went through" % moved)
    check(posted == 48, "only %d of 48 score posts were taken" % posted)
    total = int(psql("SELECT SUM(tevs) FROM members"))
    check(total == 2000, "the members hold %d Tevs, not 2000" % total)
    rows = psql("SELECT COUNT(*), COUNT(DISTINCT rid) FROM scores WHERE gid = 804")
    check(rows == "48|48", "the table holds %s entries (all, distinct) for 48 posts" % rows)

    # The world top ten reads the same from both (each keeps a read at most
    # a second when another instance may have written since).
    time.sleep(1.2)
    tables = [request(port, "POST", "/scores", TABLE, source="127.0.0.8")[1] for port in ports]
    check(tables[0] == tables[1], "the instances read different tables:\n%r\n%r" % tuple(tables))
    check(tables[0].count(b"*") == 10 and b"Player7" in tables[0],
          "the top ten is not the posts': %r" % tables[0])


if __name__ == "__main__":
    main()
