"""End-to-end harness: the real launcher under Wine on a private Xvfb, driven with xdotool.

See tests/e2e/README.md for the pieces and how a test uses them.
"""
