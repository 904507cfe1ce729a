// The player script of game pages rides along in the editor page as the text
// of an inert script element (see web/build_editor_page.mjs), so sharing a game needs
// nothing but this page.
export function playerScript(): string {
  const element = document.getElementById('marzipod-player-script');
  if (!element) throw new Error('This editor page was built without the game player.');
  return element.textContent ?? '';
}
