"""A throw-away PostgreSQL server for the content checks.

The cluster lives in a temporary directory and listens on a Unix socket in
that directory only (no TCP). Run as root, the server runs as the
unprivileged user `nobody`, because PostgreSQL refuses to run as root. The
server is always stopped and the directory removed when the `with` block
ends, whatever happened inside it.
"""
import glob
import os
import pwd
import shutil
import subprocess
import tempfile

PORT = 5432
TIMEOUT = 120


class ServerError(Exception):
    pass


def find_binaries():
    """Directory holding initdb, pg_ctl and psql of the newest installed version."""
    candidates = []
    for directory in glob.glob("/usr/lib/postgresql/*/bin"):
        if all(os.access(os.path.join(directory, tool), os.X_OK) for tool in ("initdb", "pg_ctl", "psql")):
            version = os.path.basename(os.path.dirname(directory))
            key = tuple(int(x) for x in version.split(".") if x.isdigit())
            candidates.append((key, directory))
    if not candidates:
        return None
    return max(candidates)[1]


class Server:
    def __init__(self, bindir):
        self.bindir = bindir
        self.base = None
        self.started = False
        self.run_as = None

    def __enter__(self):
        self.base = tempfile.mkdtemp(prefix="kelvo-content-pg-")
        if os.geteuid() == 0:
            user = pwd.getpwnam("nobody")
            self.run_as = (user.pw_uid, user.pw_gid)
            os.chown(self.base, user.pw_uid, user.pw_gid)
        try:
            self._server_tool(["initdb", "-D", self.data, "-U", "postgres", "--auth=trust",
                               "--no-sync", "-E", "UTF8", "--locale=C"])
            options = (f"-c listen_addresses='' -c port={PORT} -c unix_socket_directories={self.base} "
                       "-c fsync=off")
            self._server_tool(["pg_ctl", "-D", self.data, "-l", self.log, "-o", options,
                               "-w", "-t", "60", "start"])
            self.started = True
        except Exception:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        try:
            if self.started:
                self._server_tool(["pg_ctl", "-D", self.data, "-m", "fast", "-w", "-t", "60", "stop"],
                                  check=False)
                self.started = False
        finally:
            if self.base:
                shutil.rmtree(self.base, ignore_errors=True)
                self.base = None
        return False

    @property
    def data(self):
        return os.path.join(self.base, "data")

    @property
    def log(self):
        return os.path.join(self.base, "server.log")

    def _server_tool(self, argv, check=True):
        kwargs = {}
        if self.run_as:
            kwargs = {"user": self.run_as[0], "group": self.run_as[1], "extra_groups": []}
        env = dict(os.environ, LC_ALL="C", HOME=self.base)
        result = subprocess.run([os.path.join(self.bindir, argv[0])] + argv[1:], cwd=self.base,
                                env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=TIMEOUT, **kwargs)
        if check and result.returncode != 0:
            log = ""
            if os.path.exists(self.log):
                with open(self.log, errors="replace") as f:
                    log = f.read()[-2000:]
            raise ServerError(f"{argv[0]} failed ({result.returncode}): {result.stderr.strip()}\n{log}")
        return result

    def psql(self, database, sql=None, file=None):
        """Runs SQL; returns (ok, output, errors). Rows come as '|'-joined lines."""
        argv = [os.path.join(self.bindir, "psql"), "-X", "-q", "-A", "-t", "-F", "|",
                "-v", "ON_ERROR_STOP=1", "-h", self.base, "-p", str(PORT), "-U", "postgres",
                "-d", database]
        argv += ["-f", file] if file else ["-c", sql]
        env = dict(os.environ, PGOPTIONS="-c client_min_messages=warning", LC_ALL="C")
        result = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=TIMEOUT)
        return result.returncode == 0, result.stdout, result.stderr.strip()
