// Writes the game `make run` plays in the browser until the editor opens
// instead: a red square to walk with the arrow keys.
// Usage: node web/page/demo_game.mjs OUTPUT.marzipod
import fs from 'node:fs';

import { walkerGame } from '../tests/page_games.mjs';

const [output] = process.argv.slice(2);
if (!output) {
  console.error('Usage: node web/page/demo_game.mjs OUTPUT.marzipod');
  process.exit(64);
}
fs.writeFileSync(output, `${JSON.stringify(walkerGame(), null, 2)}\n`);
