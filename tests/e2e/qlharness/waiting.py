"""Bounded polling: every wait in the e2e tests goes through wait_until."""

import time


class WaitTimeout(AssertionError):
    """A condition did not come true in time; the message names it and its last value."""


def wait_until(condition, timeout, what, interval=0.1, reraise=()):
    """Calls condition() until it returns something truthy and returns that, or raises
    WaitTimeout after timeout seconds. Exceptions of condition() count as not yet, except
    those of the types in reraise."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = condition()
        except reraise:
            raise
        except Exception as error:  # the thing polled may not exist yet
            last = error
        else:
            if last:
                return last
        if time.monotonic() >= deadline:
            raise WaitTimeout(f"timed out after {timeout:.0f} s waiting for {what}; last: {last!r}")
        time.sleep(interval)


def stays_true(condition, duration, interval=0.1):
    """True when condition() holds at every poll for duration seconds (for "nothing happens")."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        if not condition():
            return False
        time.sleep(interval)
    return bool(condition())
