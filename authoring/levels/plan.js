// How hard each level is.
import { isSyllabic } from './things.js';

export const levelCount = 200;

function wordCount(index) {
  // The daily challenge draws on these, and needs a month each of 7-8, 9-10 and 10 or more words.
  if (index >= 100) return [7, 8, 10, 8, 9, 7, 10, 8, 10, index < 150 ? 10 : 11][index % 10];
  const steps = [3, 12, 28, 50, 75];
  const words = 3 + steps.filter((step) => index >= step).length;
  const breather = index > 12 && index % 5 === 0;
  return breather ? words - 1 : words;
}

export function goalOf(index, words = wordCount(index)) {
  return {
    words,
    // A language of long words may make do with one word fewer.
    fallback: index < 50 && words === wordCount(index) && words > 4 ? goalOf(index, words - 1) : null,
    things: Math.max(8, words + (words < 9 ? 3 : 2)),
    longest: index < 3 ? 5 : index < 50 ? 6 : 8,
    // Early boards meet the generator's shape rule only when some of their words are short.
    mostLetters: index < 50 ? words * 4 + 4 : index < 100 ? 46 : 64,
    // A board should be at least five tiles wide and as many high.
    fewestLetters: (language) => (isSyllabic(language) ? Math.min(words + 5, 13) : Math.min(words * 2 + 5, 15)),
  };
}
