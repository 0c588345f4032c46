#!/usr/bin/python3
"""Adds white Phosphor icons by name: `icons.py heart trash:bold`. The weight is `fill` unless given."""
import sys

from svg import iconify, save

for argument in sys.argv[1:]:
    name, _, weight = argument.partition(":")
    save(f"Icons/{name}", 128, 128, iconify("ph", f"{name}-{weight or 'fill'}", 128))
