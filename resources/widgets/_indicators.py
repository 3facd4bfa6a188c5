"""Parts of the signal indicator."""

from kit import *


def wifi_arc(radius):
    """A quarter circle above the dot at the foot of the Wi-Fi sign."""
    reach = radius * 0.707
    return path(f"M{-reach},{9 - reach} A{radius},{radius} 0 0 1 {reach},{9 - reach}", stroke=CREAM, width=3).sized(36, 28)
