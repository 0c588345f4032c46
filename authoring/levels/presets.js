// The fixed boards of the two tutorial levels, in the game's snapshot form.
const width = 8;
const height = 6;

const tilesOf = ({ word, no }) => [...word].map((c, l) => ({ c, no, l, IsEmpty: false }));
const emptyTile = { c: '\0', no: -1, l: -1, IsEmpty: true };

/** Columns are lists of tiles from the bottom up. Lays tiles across them at a height, lifting what lies above. */
function layAcross(columns, tiles, first, row) {
  tiles.forEach((tile, i) => (columns[first + i] ??= []).splice(row, 0, tile));
}

function snapshot(columns, words, level) {
  const left = Math.floor((width - columns.length) / 2);
  if (left < 0 || columns.some((column) => column.length > height)) throw new Error(`preset ${level} does not fit`);
  const data = Array.from({ length: height }, (_, i) =>
    Array.from({ length: width }, (_, j) => columns[j - left]?.[height - 1 - i] ?? emptyTile),
  );
  return {
    data,
    dataWidth: width,
    dataHeight: height,
    wordsCount: words,
    words,
    points: [],
    start: null,
    end: null,
    wordDatas: null,
    level,
    crossPoint: 0,
    countLenth: 0,
  };
}

const numbered = (texts) => texts.map((word, no) => ({ word, no }));
const byLength = (words) => words.toSorted((a, b) => b.word.length - a.word.length);

/** The first word lies across and splits the second, which reads downwards once the letters have fallen. */
export function firstPreset(texts) {
  const words = numbered(texts);
  const [base, across, down] = byLength(words);
  const columns = [];
  layAcross(columns, tilesOf(base), 0, 0);
  columns.splice(1, 0, tilesOf(down).reverse());
  layAcross(columns, tilesOf(across), 0, 1);
  return { board: snapshot(columns, words, 0), guides: [across.word, down.word] };
}

/** The guide's word lies backwards; the others read forwards. */
export function backwardsPreset(texts, level) {
  const words = numbered(texts);
  const sorted = byLength(words);
  const backwards = sorted.slice(1).find(({ word }) => word !== [...word].reverse().join(''));
  const [base, second, down] = sorted.filter((word) => word !== backwards);
  const columns = [];
  layAcross(columns, tilesOf(base), 0, 0);
  layAcross(columns, tilesOf(second), base.word.length - second.word.length, 0);
  layAcross(columns, tilesOf(backwards).reverse(), 0, 1);
  columns.splice(base.word.length, 0, tilesOf(down).reverse());
  return { board: snapshot(columns, words, level), guides: [backwards.word] };
}
