#!/usr/bin/env python3
"""The lab's web API: the service's HTTPS API for one machine, on the test
fixtures' server engine (tests/fixtures/https_server.py).

Accounts, devices and sessions are real within the lab: sign-in checks the
demo account (--demo-email, its password in --demo-password-file), the free-plan
accounts (--free-account, the same password) or one registered here, device
registration and new device
passwords are written to the credentials store the lab's OpenVPN servers check
("vpn-credentials": one "<device serial> <sha256 of the password>" line per
device, the serial being what the client sends as the VPN user name),
and every session token issued stays valid, also across restarts. Each account
has a plan: the demo account the unlimited one, the free-plan accounts and new
ones a data limit (--free-limit-mb) with the data used so far, so the client's
usage, rewards, devices, plans and sharing pages can be reached. The feature
switches (ad-tracker blocking and the like) are stored per account. The remaining
calls answer with fixed plausible data. Everything lives in --state (0700).

Prints "PORT <n>" once listening (--port 0: a free port).

Discovery sends a device to one of the lab's VPN servers (--vpn-server, in
order): the first whose OpenVPN processes all run, as their pid files say, or
the first one when none does, so that the client still tries it and its user
meets the failure. A server named without pid files counts as running.

With --probe-port it also answers, over plain HTTP, the page the client fetches
to tell an open internet from a captive hotspot, for machines whose clients have
no internet and resolve that page's host to the lab.

The update check needs no sign-in: it offers the package that
<state>/update/offer.json describes (written by lab_update.py, read at each
check) to every device of a lab account, and serves the package itself at
/updates/<file>. Any other device, or a lab without an offer, hears that no
update is available.
"""
import argparse
import hashlib
import http.server
import json
import os
import re
import secrets
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures"))
import https_server  # noqa: E402

SESSION_COOKIE = "api_session"
# The service's own return codes, which the client turns into its texts.
INVALID_LOGIN = 7
UNKNOWN_DEVICE = 8
INVALID_SESSION = 20
UNKNOWN_FEATURE = 404
ACCOUNT_EXISTS = 601
NO_UPDATE = 1900

UNLIMITED = "unlimited"
FREE = "free"
# The switches an account has, off until the account turns one on.
FEATURES = {"ad_tracker_blocking": "Ad tracker blocking", "data_compression": "Data compression",
            "malware_blocking": "Malware blocking"}
MEGABYTE = 1000000

state_lock = threading.Lock()
options = None


def envelope(data=None, code=0, message="OK"):
    body = {"return_code": {str(code): message}}
    if data is not None:
        body["data"] = data
    return json.dumps(body).encode()


def sha1(text):
    """Lower-case hexadecimal; the client sends digests in upper case."""
    return hashlib.sha1(text.encode()).hexdigest()


def sha256(text):
    return hashlib.sha256(text.encode()).hexdigest()


def state_path(name):
    return os.path.join(options.state, name)


def load(name, default):
    try:
        with open(state_path(name)) as f:
            return json.load(f)
    except (OSError, ValueError):
        return default


def store(name, text):
    """Written beside and renamed into place, readable by root only."""
    temporary = state_path(name + ".new")
    fd = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(fd, "w") as f:
        f.write(text)
    os.replace(temporary, state_path(name))


def save(name, value):
    store(name, json.dumps(value, indent=1, sort_keys=True))


def write_credentials(devices):
    """A device signs in to the VPN servers with its serial: the SHA-1 of its
    identifier, 40 upper-case hexadecimal digits."""
    store("vpn-credentials", "".join("%s %s\n" % (sha1(d).upper(), v["password_sha256"])
                                     for d, v in sorted(devices.items())))


def new_session(subscriber):
    sessions = load("sessions.json", {})
    token = secrets.token_hex(16)
    sessions[token] = subscriber
    save("sessions.json", sessions)
    return token


def new_device_password(devices, device_id):
    password = secrets.token_urlsafe(18)
    devices[device_id]["password_sha256"] = sha256(password)
    save("devices.json", devices)
    write_credentials(devices)
    return password


def subscriber_of(login, digest):
    accounts = load("accounts.json", {})
    account = accounts.get(login)
    if account and secrets.compare_digest(account["password_sha1"].lower(), digest.lower()):
        return login
    return None


def device_by_digest(devices, digest):
    for device_id, device in devices.items():
        if device["id_sha1"] == digest.lower():
            return device_id
    return None


def update_offer():
    """The offer.json of the lab's update, None when there is none."""
    offer = load(os.path.join("update", "offer.json"), None)
    if not offer or not re.fullmatch(r"[A-Za-z0-9._-]+\.zip", offer.get("file", "")):
        return None
    return offer


def region_code(text):
    """The country of a region text ("\"US\",\"\",\"\",\"United States\"")."""
    match = re.match(r'^"([A-Z]{2})"', text or "")
    return match.group(1) if match else "US"


def account_of(subscriber):
    return load("accounts.json", {}).get(subscriber, {})


def usage_data(subscriber):
    """The account's plan and the data it used this month."""
    account = account_of(subscriber)
    limited = account.get("plan") == FREE
    used = account.get("used_mb", 0) * MEGABYTE if limited else 0
    return {
        "cycle_start": time.strftime("%Y-%m-01"), "cycle_end": time.strftime("%Y-%m-28"),
        "cycle_up": used // 10, "cycle_down": used - used // 10, "lifetime_up": used // 10,
        "lifetime_down": used - used // 10,
        "plan_summary": {"plan_name": "Free" if limited else "Unlimited",
                         "data_limit": options.free_limit_mb if limited else 0, "data_limit_unit": "MB"},
        "is_rewardable": limited, "is_upgradable": limited,
        "subscriber_usage_refresh": 300}


def features_of(subscriber):
    stored = load("features.json", {}).get(subscriber, {})
    return [{"feature_id": feature, "description": description, "on": stored.get(feature, False)}
            for feature, description in sorted(FEATURES.items())]


def daily(total, days=30):
    """A month's total spread over its days, the later days a little busier."""
    weights = [1 + (day % 7) / 3 + day / 10 for day in range(days)]
    return [int(total * weight / sum(weights)) for weight in weights]


def counters_data(subscriber):
    used = usage_data(subscriber)
    stored = load("features.json", {}).get(subscriber, {})
    blocked = daily(1200) if stored.get("ad_tracker_blocking") else [0] * 30
    return {"usage": [{"total_bytes": n} for n in daily(used["cycle_up"] + used["cycle_down"])],
            "ad_tracker_blocking": [{"blocked": n} for n in blocked]}


def reward(code, menu_title, reward_title, description):
    return {"code": code, "menu_title": menu_title, "menu_subtitle": "", "reward_title": reward_title,
            "reward_description": description, "icon": "", "renewable": False, "reusable": False,
            "completed": False}


# One reward of each kind that opens a page of its own.
REWARDS = [
    reward("referring_subscriber", "Refer a friend: get 500MB", "Share The Love",
           "Share Brevanto with your friends and earn an extra 500MB for every friend who joins!"),
    reward("add_device", "Add a device: get 250MB", "Add Device",
           "Add another device and we'll give you an extra 250MB."),
    reward("confirmed_subscriber", "Confirm your email: get 100MB", "Confirm Your Email",
           "Confirm your email address and we'll give you an extra 100MB."),
    reward("use_for_5_days", "Use Brevanto for 5 days: get 250MB", "Use Brevanto for 5 Days",
           "Stay protected on five days this month and we'll give you an extra 250MB."),
    reward("different_region", "Try another region: get 100MB", "Try Another Region",
           "Connect through another region and we'll give you an extra 100MB."),
]


def fixed_data(path, form, client_ip):
    """Data of the calls that only need a plausible answer."""
    now = int(time.time())
    return {
        "/v2/geo_lookup": {"geo": {
            "country_code": "US", "country_name": "United States", "continent_code": "NA",
            "region_name": "Lab", "city_name": "Lab", "latitude": 0.0, "longitude": 0.0, "ip": client_ip}},
        "/v3/subscriber_rewards": {"rewards": REWARDS},
        "/v2/subscriber_reward_completed": {"completed": True},
        "/v2/request_confirmation_email": {"sent": True},
        "/v2/subscriber_referral_link": {
            "referral_link": "https://%s/r/lab" % options.public_host,
            "referral_email_template": "Try the lab: https://%s/r/lab" % options.public_host},
        "/v2/get_auto_login_token": {"auto_login_token": secrets.token_hex(8), "expiry": now + 3600},
        "/v2/send_sms": {"sent": True},
        "/v2/request_download_link_email": {"sent": True},
        "/v2/update_subscriber": {"updated": True},
        "/v2/torrent_client_list": {"list_refresh": 86400, "clients": {"bv0212": {"exe_name": []}}},
    }.get(path)


# The calls whose answer depends on the account's plan and switches.
ACCOUNT_DATA = {
    "/v2/subscriber_usage": usage_data,
    "/v2/subscriber_features": lambda subscriber: {"features": features_of(subscriber)},
    "/v2/feature_counters": counters_data,
}


def configure_feature(subscriber, form):
    """Stores the switch and echoes it, as the service does; None for a feature the lab lacks."""
    feature = form.get("feature_id", "")
    if feature not in FEATURES:
        return None
    on = form.get("on") == "true"
    features = load("features.json", {})
    features.setdefault(subscriber, {})[feature] = on
    save("features.json", features)
    return {"feature": {"feature_id": feature, "description": FEATURES[feature], "on": on}}


class LabHandler(https_server.Handler):
    def handle_any(self):
        path = self.path.split("?")[0]
        if path.startswith("/updates/"):
            return self.send_package(path[len("/updates/"):])
        if not (path.startswith("/v2/") or path.startswith("/v3/")):
            return super().handle_any()  # "/version" and anything else: the scripted replies
        body = self.read_body()
        form = self.form(body)
        with state_lock:
            status, data, session = self.answer_call(path, form)
        headers = [["Content-Type", "application/json"]]
        if session:
            headers.append(["Set-Cookie", "%s=%s; Path=/; Secure; HttpOnly" % (SESSION_COOKIE, session)])
        self.answer({"status": status, "headers": headers, "body_hex": data.hex()})

    do_GET = do_POST = do_HEAD = do_PUT = do_DELETE = do_PATCH = do_OPTIONS = handle_any

    def send_package(self, name):
        offer = update_offer()
        data = None
        if offer and name == offer["file"]:
            try:
                with open(state_path(os.path.join("update", name)), "rb") as f:
                    data = f.read()
            except OSError:
                pass
        if data is None:
            return self.answer({"status": 404, "headers": [], "body_hex": ""})
        self.send_response_only(200)
        self.send_header("Content-Type", "application/zip")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    def form(self, body):
        content_type = self.headers.get("Content-Type", "")
        parts = https_server.multipart_parts(content_type, body)
        if parts:
            return {name: bytes.fromhex(value).decode("utf-8", "replace") for name, value in parts}
        return dict(urllib.parse.parse_qsl(body.decode("utf-8", "replace")))

    def session_subscriber(self):
        token = self.presented_session(SESSION_COOKIE)
        return load("sessions.json", {}).get(token) if token else None

    def answer_call(self, path, form):
        """(HTTP status, JSON body, session token to set or None)."""
        subscriber = self.session_subscriber()
        if path == "/v2/geo_list":
            return 200, envelope({"geos": [{"country_code": "US", "country": "United States"},
                                           {"country_code": "DE", "country": "Germany"}]}), None
        if path == "/v2/discover.json":
            return 200, envelope(self.discovery(form)), None
        if path == "/v2/subscriber_login":
            found = subscriber_of(form.get("login", ""), form.get("password", ""))
            if not found:
                return 200, envelope(code=INVALID_LOGIN, message="Your email and/or password are incorrect"), None
            return 200, envelope({}), new_session(found)
        if path == "/v2/register_subscriber":
            login = form.get("email", "")
            accounts = load("accounts.json", {})
            if not login or not form.get("password") or login in accounts:
                return 200, envelope(code=ACCOUNT_EXISTS, message="This email is in use by another account"), None
            # A new account starts on the free plan, as the service's do.
            accounts[login] = {"password_sha1": form["password"].lower(), "plan": FREE, "used_mb": 0}
            save("accounts.json", accounts)
            return 200, envelope({}), new_session(login)
        if path == "/v2/device_login":
            devices = load("devices.json", {})
            device_id = device_by_digest(devices, form.get("device_id", ""))
            if not device_id or not secrets.compare_digest(
                    devices[device_id]["password_sha256"], sha256(form.get("password", ""))):
                return 200, envelope(code=UNKNOWN_DEVICE, message="Device does not exist"), None
            return 200, envelope({}), new_session(devices[device_id]["subscriber"])
        if path == "/v2/update":
            return 200, self.update_answer(form), None
        # Every other call is made on behalf of a signed-in subscriber.
        if not subscriber:
            return 200, envelope(code=INVALID_SESSION, message="Invalid session"), None
        if path == "/v2/register_device":
            devices = load("devices.json", {})
            device_id = "lab-" + secrets.token_hex(8)
            devices[device_id] = {"subscriber": subscriber, "id_sha1": sha1(device_id),
                                  "name": form.get("device_name", "")}
            password = new_device_password(devices, device_id)
            return 200, envelope({"device_id": device_id, "device_password": password}), new_session(subscriber)
        if path == "/v2/device_generate_password":
            devices = load("devices.json", {})
            device_id = device_by_digest(devices, form.get("device_id", ""))
            if not device_id or devices[device_id]["subscriber"] != subscriber:
                return 200, envelope(code=UNKNOWN_DEVICE, message="Device does not exist"), None
            password = new_device_password(devices, device_id)
            return 200, envelope({"device_password": password}), new_session(subscriber)
        if path == "/v2/feature_configure":
            data = configure_feature(subscriber, form)
            if data is None:
                return 200, envelope(code=UNKNOWN_FEATURE, message="No such feature"), None
            return 200, envelope(data), new_session(subscriber)
        if path in ACCOUNT_DATA:
            data = ACCOUNT_DATA[path](subscriber)
        else:
            data = fixed_data(path, form, self.client_address[0])
        if data is None:
            return 404, envelope(code=404, message="No such call"), None
        return 200, envelope(data), new_session(subscriber)

    def update_answer(self, form):
        """The offer for a device of a lab account; code 1900 for anyone else."""
        devices = load("devices.json", {})
        device_id = form.get("device_id", "")
        if device_id not in devices:
            device_id = device_by_digest(devices, device_id)
        offer = update_offer()
        if not offer or not device_id or devices[device_id]["subscriber"] not in load("accounts.json", {}):
            return envelope(code=NO_UPDATE, message="No update available")
        host = options.public_host if options.public_port == 443 else "%s:%d" % (options.public_host,
                                                                                  options.public_port)
        return envelope({"url": "https://%s/updates/%s" % (host, offer["file"]),
                         "new_version": offer["new_version"], "hash_function": "sha1",
                         "hash_value": offer["hash_value"], "file_size": offer["file_size"],
                         "file_format": "zip", "priority": "normal", "reason": "feature"})

    def discovery(self, form):
        now = int(time.time())
        country = region_code(form.get("requested_geo"))
        return {
            "current_time": now,
            "requester_geo": {"country_code": region_code(form.get("source_geo")), "state_code": ""},
            "ips": [{"ip": server_in_service(), "ports": [options.tcp_port], "udp_ports": [options.udp_port],
                     "geo": {"country_code": country, "state_code": ""}, "expiry_time": now + 86400}],
            # What the lab's servers run with; the helper accepts exactly these lines.
            "config": {"openvpn": {"cipher": "AES-256-GCM", "auth": "SHA256",
                                   "tls-cipher": "TLS-ECDHE-ECDSA-WITH-AES-256-GCM-SHA384",
                                   "tls-version-min": "1.2"}},
        }


def process_runs(pid_file):
    """Whether the pid file names a process that runs (a zombie does not)."""
    try:
        with open(pid_file) as f:
            pid = int(f.read().split()[0])
        with open("/proc/%d/stat" % pid) as f:
            stat = f.read()
    except (OSError, ValueError, IndexError):
        return False
    return stat[stat.rindex(")") + 2:][:1] not in ("", "Z")


def server_in_service():
    """The address of the first server whose processes all run, else the first's."""
    for address, pid_files in options.vpn_servers:
        if all(process_runs(pid_file) for pid_file in pid_files):
            return address
    return options.vpn_servers[0][0]


def vpn_server(text):
    """ADDRESS[,PID_FILE...]: a server and the pid files of its OpenVPN processes."""
    address, *pid_files = text.split(",")
    if not re.fullmatch(r"\d{1,3}(\.\d{1,3}){3}", address):
        raise argparse.ArgumentTypeError("not an IPv4 address: %r" % address)
    return address, pid_files


# The page the client's reachability check fetches, and the body it expects.
PROBE_PATH = "/library/test/success.html"
PROBE_BODY = b"<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>"


class ProbeHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        found = urllib.parse.urlsplit(self.path).path == PROBE_PATH
        body = PROBE_BODY if found else b""
        self.send_response(200 if found else 404)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument("--state", required=True)
    parser.add_argument("--address", required=True)
    parser.add_argument("--port", type=int, default=443)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--vpn-server", dest="vpn_servers", type=vpn_server, action="append", required=True,
                        metavar="ADDRESS[,PID_FILE...]", help="a VPN server, in the order discovery prefers them")
    parser.add_argument("--udp-port", type=int, default=1194)
    parser.add_argument("--tcp-port", type=int, default=443)
    parser.add_argument("--demo-email", required=True)
    parser.add_argument("--demo-password-file", required=True)
    parser.add_argument("--free-account", action="append", default=[], metavar="EMAIL=USED_MB",
                        help="an account on the free plan with the demo password, having used USED_MB this month")
    parser.add_argument("--free-limit-mb", type=int, default=500, help="the free plan's monthly data")
    parser.add_argument("--probe-port", type=int, default=0, help="answer the reachability page here (0: not at all)")
    options = parser.parse_args()
    options.public_host = options.address
    os.umask(0o077)
    with open(options.demo_password_file) as f:
        demo_password = f.readline().rstrip("\n")
    with state_lock:
        accounts = load("accounts.json", {})
        accounts[options.demo_email] = {"password_sha1": sha1(demo_password), "plan": UNLIMITED}
        for entry in options.free_account:
            email, _, used = entry.rpartition("=")
            accounts[email] = {"password_sha1": sha1(demo_password), "plan": FREE, "used_mb": int(used)}
        save("accounts.json", accounts)
        write_credentials(load("devices.json", {}))
    server = https_server.start_server(options.address, options.port, options.cert, options.key, handler=LabHandler)
    options.public_port = server.server_address[1]
    if options.probe_port:
        probe = http.server.ThreadingHTTPServer((options.address, options.probe_port), ProbeHandler)
        threading.Thread(target=probe.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    threading.Event().wait()


if __name__ == "__main__":
    main()
