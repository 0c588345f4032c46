import * as country from './country.js';
import * as home from './home.js';
import * as town from './town.js';
import * as wild from './wild.js';

export const scenes = { ...country, ...home, ...town, ...wild };

/** The levels go round this list; neighbours differ in mood. */
export const tour = `farm beach lounge forest reef breakfast street savanna garden space pond bedroom winter market harbour camp
  kitchen jungle park kingdom classroom desert picnic theatre arctic laundry party station treasure bathroom valley playroom fair
  workshop vegetables dinner`.split(/\s+/);
