#!/usr/bin/env python3
"""Writes N board games (default 1000), one per line: six numbers and a target.

The numbers are six different tiles of the game's board, which holds 1 to 10
twice and 25, 50, 75 and 100 once; the target is drawn from 101 to 999. The
seed is fixed, so every run measures the same games.
"""
import random
import sys

count = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
rng = random.Random(20240611)
board = list(range(1, 11)) * 2 + [25, 50, 75, 100]
for _ in range(count):
    numbers = rng.sample(board, 6)
    print(*numbers, rng.randint(101, 999))
