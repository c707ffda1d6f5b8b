# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The character model's file, which the program maps read-only (predict/CharModel).

All numbers are little-endian 32-bit words:
  "LTRCHM01"                      8 bytes
  order, alphabet size A, node count N, count entries C, child entries K
  the alphabet: A bytes of Windows-1252, ascending, then zeros to a multiple of 4
  N + 1 nodes: (first count entry, first child entry); the last one closes the others
  C count entries: the byte that follows the node's context | count << 8
  K child entries: the byte before the node's context | child node << 8
Node 0 is the empty context; a child's context is its parent's with one more character
in front, and its number is above its parent's. A node's entries are sorted by byte."""

import struct

MAGIC = b"LTRCHM01"
MAXIMUM_COUNT = (1 << 24) - 1


def encode(order: int, alphabet: bytes, contexts: dict[str, dict[str, int]]) -> bytes:
    """The file of the model whose contexts give, each, the count of each character
    after it; every suffix of a context must be a context too."""
    def byte(character: str) -> int:
        return character.encode("cp1252")[0]

    # Breadth first, by byte, from the end of the context backwards: a child after its parent.
    ordered = sorted(contexts, key=lambda context: (len(context),
                                                    context[::-1].encode("cp1252")))
    number = {context: index for index, context in enumerate(ordered)}
    if ordered[:1] != [""]:
        raise ValueError("the model has no empty context")
    children: dict[str, list[tuple[int, int]]] = {context: [] for context in ordered}
    for context in ordered[1:]:
        children[context[1:]].append((byte(context[0]), number[context]))
    if len(ordered) > MAXIMUM_COUNT:
        raise ValueError(f"{len(ordered)} contexts, more than a file can number")

    nodes, counts, links = [], [], []
    for context in ordered:
        nodes.append((len(counts), len(links)))
        for symbol, count in sorted((byte(c), n) for c, n in contexts[context].items()):
            if not 0 < count <= MAXIMUM_COUNT:
                raise ValueError(f"count {count} after {context!r} out of range")
            counts.append(symbol | count << 8)
        links.extend(symbol | child << 8 for symbol, child in sorted(children[context]))
    nodes.append((len(counts), len(links)))

    padded = alphabet + bytes(-len(alphabet) % 4)
    return b"".join([
        MAGIC,
        struct.pack("<5I", order, len(alphabet), len(ordered), len(counts), len(links)),
        padded,
        b"".join(struct.pack("<2I", *node) for node in nodes),
        struct.pack(f"<{len(counts)}I", *counts),
        struct.pack(f"<{len(links)}I", *links),
    ])
