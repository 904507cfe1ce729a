// The library browser and Add an object, as the editor module describes them
// (editor/core/library/library_browser.hpp).

// The library browser's view (the editor core decides every text and order).
export interface LibraryCard {
  key: string; anchor: string; name: string; kind: string; source: string; category: string; description: string;
  badge: string;
}
export interface LibraryBrowser {
  tabs: { id: string; label: string }[];
  chips: string[];
  category: string | null;
  cards: LibraryCard[];
  empty: string | null;
  texts: Record<'searchPlaceholder' | 'searchLabel' | 'everything' | 'fromGame' | 'fromGameTip' | 'saveAll' |
    'saveAllTip' | 'rename' | 'newName' | 'remove' | 'listen', string>;
}
export interface NewObjectCard { kind: string; name: string; description: string }
// Add an object's two tabs, named, and the empty objects the mode offers.
export interface NewObjectCards { tabs: { library: string; new: string }; cards: NewObjectCard[] }
