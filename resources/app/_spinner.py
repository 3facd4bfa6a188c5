from kit import *


def spinner_ring(size=104, beads=12):
    """Beads that grow brighter and larger clockwise, so that the ring reads as turning."""
    ring = canvas(size)
    for index in range(beads):
        share = (index + 1) / beads
        bead = circle(6 + 8 * share, GOLD, GOLD.edge, 1).faded(0.2 + 0.8 * share)
        ring += bead.at(0, 9 - size / 2).rotated(360 * share)
    return ring
