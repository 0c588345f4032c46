/** A random source seeded by a text, so that a level comes out the same on every run. */
export function randomFor(seed) {
  let state = [...seed].reduce((hash, c) => Math.imul(hash ^ c.codePointAt(0), 16777619), 2166136261);
  const next = () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), state | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
  return {
    next,
    range: (low, high) => low + next() * (high - low),
    pick: (list) => list[Math.floor(next() * list.length)],
    shuffle: (list) => sortedBy(list, next),
  };
}

/** A copy of the list in rising order of key, which is asked once for each item. */
export const sortedBy = (list, key) =>
  list
    .map((item) => [key(item), item])
    .sort((a, b) => a[0] - b[0])
    .map((pair) => pair[1]);
