/*
 * Holds the built-in sprites' pixel art as constexpr arrays of string rows, grouped by theme, one
 * array per picture or animation frame. Frames of one animation share their row count and width.
 * Many differ from their partner in only a few rows, such as legs, wings, a flame or a blinking
 * light, so swapping frames keeps the picture's size and outline. The rows are string literals
 * with static storage, which lets picture_source key each array by its address.
 */
#pragma once
// The pixel art of the built-in sprites, three screen pixels per art pixel.
// Letters are palette colours (model/pixel_art.hpp), '.' is see-through.
// Characters face right; the makers mirror them for the left-facing pictures.

#include <string_view>

namespace marzipod::art {

// Characters: 12 × 13 (36 × 39 pixels)
inline constexpr std::string_view heroStand[] = {
    "...RRRRR....",
    "..RRRRRRRR..",
    "..NNSSSKS...",
    "..NSSSSKS...",
    "..NSSSSSSS..",
    "...SSSSSS...",
    "...BBBBBB...",
    "..BBBBBBBB..",
    "..SBBBBBBS..",
    "...bbbbbb...",
    "...bb..bb...",
    "...bb..bb...",
    "..NNN..NNN..",
};
// Rows 0–6 and 9 match heroStand. A hand moves to the back on row 7 and to the front on row 8, and
// the last three rows spread the legs wide.
inline constexpr std::string_view heroWalk1[] = {
    "...RRRRR....",
    "..RRRRRRRR..",
    "..NNSSSKS...",
    "..NSSSSKS...",
    "..NSSSSSSS..",
    "...SSSSSS...",
    "...BBBBBB...",
    "..SBBBBBBB..",
    "...BBBBBBBS.",
    "...bbbbbb...",
    "..bbb..bbb..",
    ".bb......bb.",
    "NNN......NNN",
};
// The blank top row drops the whole figure one art row (3 pixels) for a bob. The legs are drawn
// together, and row 8 keeps a single hand at column 5.
inline constexpr std::string_view heroWalk2[] = {
    "............",
    "...RRRRR....",
    "..RRRRRRRR..",
    "..NNSSSKS...",
    "..NSSSSKS...",
    "..NSSSSSSS..",
    "...SSSSSS...",
    "...BBBBBB...",
    "...BBSBBB...",
    "...bbbbbb...",
    "....bbbb....",
    "....bbb.....",
    "...NNNNN....",
};

// Laid out like heroStand, but the head's letter runs down the left (back) side to row 6, and rows
// 10–11 use the face's letter for the legs.
inline constexpr std::string_view girlStand[] = {
    "...PPPPP....",
    "..PPPPPPPP..",
    ".PPPSSSKS...",
    ".PPSSSSKS...",
    ".PPSSSSSSS..",
    ".PP.SSSSS...",
    ".P.OOOOOO...",
    "...OOOOOOO..",
    "...SOOOOOS..",
    "...NNNNNN...",
    "....SS.SS...",
    "....SS.SS...",
    "...KKK.KKK..",
};
// Makes the same changes to girlStand that heroWalk1 makes to heroStand: hands on rows 7–8 and
// legs spread in the last three rows.
inline constexpr std::string_view girlWalk1[] = {
    "...PPPPP....",
    "..PPPPPPPP..",
    ".PPPSSSKS...",
    ".PPSSSSKS...",
    ".PPSSSSSSS..",
    ".PP.SSSSS...",
    ".P.OOOOOO...",
    "..SOOOOOOO..",
    "...OOOOOOOS.",
    "...NNNNNN...",
    "..SSS..SSS..",
    ".SS......SS.",
    "KKK......KKK",
};
// Like heroWalk2: one blank top row lowers the figure for the bob, with the legs together.
inline constexpr std::string_view girlWalk2[] = {
    "............",
    "...PPPPP....",
    "..PPPPPPPP..",
    ".PPPSSSKS...",
    ".PPSSSSKS...",
    ".PPSSSSSSS..",
    ".PP.SSSSS...",
    ".P.OOOOOO...",
    "...OOSOOO...",
    "...NNNNNN...",
    "....SSSS....",
    "....SSS.....",
    "...KKKKK....",
};
// Has no blank row. The pixels at columns 2 and 10 on rows 0–1 are raised hands, and rows 7–8 lose
// their side hands. The back foot is lifted to row 11, while the front leg reaches the bottom row.
inline constexpr std::string_view girlJump[] = {
    "..S.PPPPP.S.",
    "..SPPPPPPPS.",
    ".PPPSSSKS...",
    ".PPSSSSKS...",
    ".PPSSSSSSS..",
    ".PP.SSSSS...",
    ".P.OOOOOO...",
    "...OOOOOO...",
    "...OOOOOO...",
    "...NNNNNN...",
    "..SS...SS...",
    ".KK.....SS..",
    "........KK..",
};

// The maze hero, seen from a little above: big head, green tunic.
inline constexpr std::string_view topdownStand[] = {
    "...NNNNN....",
    "..NNNNNNNN..",
    ".NNNNNNNNN..",
    ".NNSSSSKS...",
    ".NSSSSSKSS..",
    "..SSSSSSS...",
    "..gGGGGGg...",
    ".SGGGGGGGS..",
    ".SGYYYYYGS..",
    "..GGGGGGG...",
    "..gg...gg...",
    "..NN...NN...",
    "..NN...NN...",
};
// Rows 7 and 8 each lose one side pixel, and the legs spread with only the back foot on the last
// row.
inline constexpr std::string_view topdownWalk1[] = {
    "...NNNNN....",
    "..NNNNNNNN..",
    ".NNNNNNNNN..",
    ".NNSSSSKS...",
    ".NSSSSSKSS..",
    "..SSSSSSS...",
    "..gGGGGGg...",
    ".SGGGGGGG...",
    "..GYYYYYGS..",
    "..GGGGGGG...",
    "..gg....gg..",
    ".NN......NN.",
    ".NN.........",
};
// The opposite step: rows 7 and 8 lose their other side pixel, and only the front foot reaches the
// last row, so the frames alternate feet.
inline constexpr std::string_view topdownWalk2[] = {
    "...NNNNN....",
    "..NNNNNNNN..",
    ".NNNNNNNNN..",
    ".NNSSSSKS...",
    ".NSSSSSKSS..",
    "..SSSSSSS...",
    "..gGGGGGg...",
    "..GGGGGGGS..",
    ".SGYYYYYG...",
    "..GGGGGGG...",
    "..gg....gg..",
    ".NN......NN.",
    ".........NN.",
};

inline constexpr std::string_view knight[] = {
    "....RRR.....",
    "...RRLLL....",
    "..LLLLLLL...",
    "..LLLKKKKL..",
    "..LLLLLLLL..",
    "...LLLLLL...",
    "..nLLLLLLn..",
    ".LLLWLLLLLL.",
    ".LLLLLLLLLL.",
    "..nnYYYYnn..",
    "...LL..LL...",
    "...LL..LL...",
    "..nnn..nnn..",
};
// The hat rises to one pixel at column 6 and, from row 1, widens by a column on each side per row
// down to row 5.
inline constexpr std::string_view wizard[] = {
    "......B.....",
    ".....BB.....",
    "....BBBB....",
    "...BBYBBB...",
    "..BBBBBYBB..",
    ".BBBBBBBBBB.",
    "...SSSSKS...",
    "...WSSSSS...",
    "...WWWWWW...",
    "..DWWWWWWD..",
    ".SDDWWWWDDS.",
    "..DDDDDDDD..",
    "..DDDDDDDD..",
};
// A one-column antenna at column 5 on rows 0–1 tops the head.
inline constexpr std::string_view robot[] = {
    ".....R......",
    ".....n......",
    "..LLLLLLL...",
    "..LBBLLBBL..",
    "..LBWLLBWL..",
    "..LLLLLLLL..",
    "..LKLKLKLL..",
    "....nnnn....",
    ".nLLLLLLLLn.",
    ".nLLRYGLLLn.",
    ".L.LLLLLL.L.",
    "...nn..nn...",
    "..LLL..LLL..",
};

// 12 × 12 (36 × 36 pixels)
inline constexpr std::string_view astronaut[] = {
    "...WWWWW....",
    "..WWWWWWW...",
    ".LWWBBBBBW..",
    ".LWBBWBBBW..",
    ".LWBBBBBBW..",
    ".LWWBBBBWW..",
    ".LLWWWWWW...",
    ".LLWWRRWWWW.",
    ".LLWWWWWW.WW",
    "...WWWWWW...",
    "...WW..WW...",
    "...LL..LL...",
};
// 12 × 12 (36 × 36 pixels). Rows 6 and 8 run to the last column, so the arms reach forward in the
// facing direction.
inline constexpr std::string_view zombie[] = {
    "...gggggg...",
    "..gGGGGGGG..",
    "..GGGRGGRG..",
    "..GGGGGGGG..",
    "..GGGKKKGG..",
    "...GGGGGG...",
    "..BBBBBBGGGG",
    "..BBbBBBB...",
    "..BBBBbBGGGG",
    "...nnnnnn...",
    "...nn..nn...",
    "..GGG..GGG..",
};
// 12 × 12, with the same letter at columns 4 and 7 on rows 2 and 3.
inline constexpr std::string_view skeleton[] = {
    "...WWWWW....",
    "..WWWWWWW...",
    "..WWKWWKW...",
    "..WWKWWKW...",
    "...WWWWWW...",
    "....WKWK....",
    "..W.WWWW.W..",
    "..W.WKWW.W..",
    "....WWWW....",
    "....W..W....",
    "....W..W....",
    "...WW..WW...",
};

// Enemies and creatures
inline constexpr std::string_view slime[] = {
    "..............",
    ".....gggg.....",
    "...gGGGGGGg...",
    "..gGWWGGWWGg..",
    "..gGWKGGWKGg..",
    ".gGGGGGGGGGGg.",
    ".gGGGGKKGGGGg.",
    "gGGGGGGGGGGGGg",
    "gggggggggggggg",
};
// Uses the same 9 × 14 frame as slime. The body starts three rows lower and spreads wider while
// the bottom row stays the same, so the blob flattens onto one base line.
inline constexpr std::string_view slimeSquish[] = {
    "..............",
    "..............",
    "..............",
    "....gggggg....",
    "..gGWWGGWWGGg.",
    ".gGGWKGGWKGGGg",
    "gGGGGGKKGGGGGg",
    "gGGGGGGGGGGGGg",
    "gggggggggggggg",
};
// 7 rows of 14 (42 × 21 pixels), with the wing tips reaching row 0 at the outer columns.
inline constexpr std::string_view batUp[] = {
    "b............b",
    "bb...b..b...bb",
    "bbb..bbbb..bbb",
    ".bbbbRbbRbbbb.",
    "..bbbbbbbbbb..",
    ".....bWWb.....",
    "......bb......",
};
// Same 7 × 14 frame as batUp: the body moves up to rows 0–2 and the wing tips reach the bottom
// row.
inline constexpr std::string_view batDown[] = {
    ".....b..b.....",
    ".....bbbb.....",
    ".....RbbR.....",
    "..bbbbbbbbbb..",
    ".bbbbbWWbbbbb.",
    "bbb..bbbb..bbb",
    "bb....bb....bb",
};
// 11 rows of 12, with a column-10 letter down rows 3–10 along the right side and gaps in the
// bottom hem.
inline constexpr std::string_view ghost1[] = {
    "....WWWW....",
    "..WWWWWWWW..",
    ".WWWWWWWWWW.",
    ".WWbbWWbbWL.",
    ".WWbbWWbbWL.",
    ".WWWWWWWWWL.",
    ".WWWWbbWWWL.",
    ".WWWWbbWWWL.",
    ".WWWWWWWWWL.",
    ".WWWWWWWWWL.",
    ".W.WW.WW.WL.",
};
// The mouth shrinks to one row and the hem's gaps shift, so the edge ripples when the frames
// alternate.
inline constexpr std::string_view ghost2[] = {
    "....WWWW....",
    "..WWWWWWWW..",
    ".WWWWWWWWWW.",
    ".WWbbWWbbWL.",
    ".WWbbWWbbWL.",
    ".WWWWWWWWWL.",
    ".WWWWWWWWWL.",
    ".WWWWbbWWWL.",
    ".WWWWWWWWWL.",
    ".WWWWWWWWWL.",
    "..WW.WW.WW..",
};
// Four spikes in 7 rows of 24 over a solid base row. Each row repeats every 6 columns, so the
// pattern continues when strips sit side by side.
inline constexpr std::string_view spikes[] = {
    "..W.....W.....W.....W...",
    "..WL....WL....WL....WL..",
    ".WLL...WLL...WLL...WLL..",
    ".WLLn..WLLn..WLLn..WLLn.",
    "WLLLn.WLLLn.WLLLn.WLLLn.",
    "WLLLLnWLLLLnWLLLLnWLLLLn",
    "nnnnnnnnnnnnnnnnnnnnnnnn",
};
// 9 × 14 with an empty top row; the legs splay out to both edge columns.
inline constexpr std::string_view spider[] = {
    "..............",
    "..K...KK...K..",
    ".K.K.KKKK.K.K.",
    "K...KKKKKK...K",
    "K..KKRKKRKK..K",
    "..KKKKKKKKKK..",
    ".K.KKKKKKKK.K.",
    "K..K.KKKK.K..K",
    "K..K......K..K",
};
// 7 × 14 with an empty bottom row, and the head in the top-right corner.
inline constexpr std::string_view snake1[] = {
    "..........GGG.",
    ".........GGKGG",
    "..GGG....GGGGG",
    ".GGYGG..GGG.R.",
    "GG...GGGGG..R.",
    "G.....GYG.....",
    "..............",
};
// The head stays top-right while the body's curve changes and the R pixels below the head move one
// column right.
inline constexpr std::string_view snake2[] = {
    "..........GGG.",
    "..........GKGG",
    "GG.......GGGGG",
    ".GG.....GGG..R",
    "..GGGGGGGG...R",
    "...GGYGGG.....",
    "..............",
};
// 7 × 12: the two bars on row 0 sit over single-pixel struts at columns 2 and 9.
inline constexpr std::string_view drone[] = {
    "LLLL....LLLL",
    "..n......n..",
    "..nnnnnnnn..",
    ".nLLLLLLLLn.",
    ".nLLLRRLLLn.",
    "..nLLLLLLn..",
    "...n....n...",
};
// 5 × 16: flame pixels are scattered over rows 0–1, and rows 2–4 fill the full width.
inline constexpr std::string_view lava1[] = {
    "....O.......Y...",
    "OOO.YO.OOO.OOOOO",
    "ORROOOOORROOORRO",
    "RRRRORRRRRRRRROR",
    "rRRRRRrRRRRrRRRR",
};
// Same size with full rows 2–4; only the letters differ, so alternating the frames flickers the
// surface.
inline constexpr std::string_view lava2[] = {
    ".........Y......",
    "OOOOOO.OOOOO.OOO",
    "ORRORROOOROOORRO",
    "RRRRRRRRORRRRRRR",
    "RRrRRRRRRRRRRrRR",
};

// Collectables and items
inline constexpr std::string_view coin1[] = {
    "...OOOO...",
    "..OYYYYO..",
    ".OYYWWYYO.",
    ".OYWYOYYO.",
    ".OYWYOYYO.",
    ".OYYYOYYO.",
    ".OYYYYYYO.",
    "..OYYYYO..",
    "...OOOO...",
};
// Frame 2 of the coin spin (9 × 10): the face narrows to columns 3–8.
inline constexpr std::string_view coin2[] = {
    "....OOO...",
    "...OYYYO..",
    "...OYWYYO.",
    "...OWYOYO.",
    "...OWYOYO.",
    "...OYYOYO.",
    "...OYYYYO.",
    "...OYYYO..",
    "....OOO...",
};
// Frame 3: the coin edge-on, two columns wide at columns 4–5.
inline constexpr std::string_view coin3[] = {
    "....OO....",
    "....OY....",
    "....OY....",
    "....OY....",
    "....OY....",
    "....OY....",
    "....OY....",
    "....OY....",
    "....OO....",
};
// Frame 4: the face widens again on columns 1–6, mirroring frame 2's offset.
inline constexpr std::string_view coin4[] = {
    "...OOO....",
    "..OYYYO...",
    ".OYYWYO...",
    ".OYWOYO...",
    ".OYWOYO...",
    ".OYYOYO...",
    ".OYYYYO...",
    "..OYYYO...",
    "...OOO....",
};
// 9 rows of 11 (33 × 27 pixels), with a point on row 0 and the corners on rows 2 and 8.
inline constexpr std::string_view star[] = {
    ".....O.....",
    "....OYO....",
    "OOOOYWYOOOO",
    ".OYYYWYYYO.",
    "..OYYYYYO..",
    "..OYYYYYO..",
    ".OYYYOYYYO.",
    ".OYOO.OOYO.",
    "OOO.....OOO",
};
// 8 rows of 9, ending in a single pixel at column 4.
inline constexpr std::string_view heart[] = {
    ".rr...rr.",
    "rWRr.rRRr",
    "rWRRrRRRr",
    "rRRRRRRRr",
    ".rRRRRRr.",
    "..rRRRr..",
    "...rRr...",
    "....r....",
};
// 14 × 12: a pole at column 1 from row 1 to 11 with a knob on row 0. The cloth fills rows 1–6 to
// the pole's right, over a two-row base.
inline constexpr std::string_view flag[] = {
    ".Y..........",
    ".nRRRRRR....",
    ".nRRRRRRRRR.",
    ".nRRWWRRRRRR",
    ".nRRWWRRRRR.",
    ".nRRRRRRR...",
    ".nRRR.......",
    ".n..........",
    ".n..........",
    ".n..........",
    ".n..........",
    ".n..........",
    "gGGg........",
    "gggg........",
};
// 8 × 10: row 3 is one letter across the full width, between the upper part and the point.
inline constexpr std::string_view gem[] = {
    "..BBWBBB..",
    ".BWBWBBBb.",
    "BWWBWBBBbb",
    "bbbbbbbbbb",
    ".bBBWBBbb.",
    "..bBWBbb..",
    "...bBbb...",
    "....bb....",
};
// 5 × 12: a ring at columns 0–4, a shaft along rows 2–3 to the right edge, and teeth on row 4 at
// columns 8–11.
inline constexpr std::string_view key[] = {
    ".OOO........",
    "OYYYO.......",
    "OY.YOOOOOOOO",
    "OYYYOYYYYYYO",
    ".OOO....OYOY",
};
// 10 × 5: the flame fills rows 0–4 and the handle rows 5–9.
inline constexpr std::string_view torch1[] = {
    "..Y..",
    ".YY..",
    ".YOY.",
    "YORYY",
    ".ORO.",
    ".NNN.",
    "..N..",
    "..N..",
    "..N..",
    "..n..",
};
// The handle rows match torch1, while the flame tip moves from column 2 to 3 and row 3 reorders,
// so the flame flickers.
inline constexpr std::string_view torch2[] = {
    "...Y.",
    "..YY.",
    ".YOY.",
    "YYROY",
    ".ORO.",
    ".NNN.",
    "..N..",
    "..N..",
    "..N..",
    "..n..",
};
// 8 × 14 (42 × 24 pixels).
inline constexpr std::string_view chestShut[] = {
    "..NNNNNNNNNN..",
    ".NNNNNNNNNNNN.",
    "NNNNNNNNNNNNNN",
    "YYYYYYKYYYYYYY",
    "NNNNNYYYNNNNNN",
    "NNNNNNKNNNNNNN",
    "NNNNNNNNNNNNNN",
    "YYYYYYYYYYYYYY",
};
// The bottom four rows match chestShut exactly, so swapping frames changes only rows 0–3.
inline constexpr std::string_view chestOpen[] = {
    ".NNNNNNNNNNNN.",
    ".NKKKKKKKKKKN.",
    ".NYOYWYOYYOYN.",
    "YYYYYYYYYYYYYY",
    "NNNNNYYYNNNNNN",
    "NNNNNNKNNNNNNN",
    "NNNNNNNNNNNNNN",
    "YYYYYYYYYYYYYY",
};
// 10 × 8: a two-column neck on rows 0–3 over a body widest on rows 6–7.
inline constexpr std::string_view potion[] = {
    "...NN...",
    "...NN...",
    "...LL...",
    "...LL...",
    "..LPPL..",
    ".LPWPPL.",
    "LPWPPPPL",
    "LPPPPPPL",
    ".LPPPPL.",
    "..LLLL..",
};
// 12 × 5 with the blade up. The guard fills row 8 across all five columns, and the grip is column
// 2 below it.
inline constexpr std::string_view sword[] = {
    "..W..",
    ".WL..",
    ".WL..",
    ".WL..",
    ".WL..",
    ".WL..",
    ".WL..",
    ".WL..",
    "YYYYY",
    "..N..",
    "..N..",
    ".YYY.",
};
// 10 × 10: one letter forms a cross along row 4 and column 5, and the outline narrows to the
// bottom row.
inline constexpr std::string_view shield[] = {
    "nnnnnnnnnn",
    "nBBBBYBBBn",
    "nBBBBYBBBn",
    "nBBBBYBBBn",
    "nYYYYYYYYn",
    "nBBBBYBBBn",
    ".nBBBYBBn.",
    ".nBBBYBBn.",
    "..nBBYBn..",
    "...nnnn...",
};
// 10 × 10, with fuse and spark in rows 0–3 over the round body.
inline constexpr std::string_view bomb1[] = {
    ".......Y..",
    "......YRY.",
    ".....N.Y..",
    "....N.....",
    "..bbbb....",
    ".bWbbbb...",
    "bWbbbbbb..",
    "bbbbbbbb..",
    ".bbbbbb...",
    "..bbbb....",
};
// Rows 3–9 match bomb1; only the spark in rows 0–2 changes.
inline constexpr std::string_view bomb2[] = {
    "......O.O.",
    ".......Y..",
    ".....NO.O.",
    "....N.....",
    "..bbbb....",
    ".bWbbbb...",
    "bWbbbbbb..",
    "bbbbbbbb..",
    ".bbbbbb...",
    "..bbbb....",
};
// 9 × 8, standing on a base row of one letter.
inline constexpr std::string_view crystal[] = {
    "....W...",
    "...PWr..",
    "...PWr..",
    ".P.PWr.P",
    "PWrPWrPr",
    "PWrPWrPr",
    "PWrPWrPr",
    "PWrPWrPr",
    ".nnnnnn.",
};

// Space
inline constexpr std::string_view ship[] = {
    "......R......",
    ".....RWR.....",
    ".....WBW.....",
    "....WWBWW....",
    "....WBBBW....",
    "...WWWWWWW...",
    "..RWWWWWWWR..",
    ".RRWWLWLWWRR.",
    "RRRWWWWWWWRRR",
    "RR.LWWWWWL.RR",
    "R...OO.OO...R",
    ".....Y.Y.....",
};
// 9 × 12, with antennae on rows 0–1 and legs on rows 7–8.
inline constexpr std::string_view blob1[] = {
    "..D......D..",
    "...D....D...",
    "...DDDDDD...",
    "..DDWWWWDD..",
    ".DDDWKKWDDD.",
    ".DDDWWWWDDD.",
    ".DDDDDDDDDD.",
    "DD.DD..DD.DD",
    "D...D..D...D",
};
// The antennae lean out one more column, the eye pair on row 4 shifts left and the legs change,
// all within the same frame.
inline constexpr std::string_view blob2[] = {
    ".D........D.",
    "..D......D..",
    "...DDDDDD...",
    "..DDWWWWDD..",
    ".DDDKKWWDDD.",
    ".DDDWWWWDDD.",
    ".DDDDDDDDDD.",
    ".DD.DDDD.DD.",
    "..D.D..D.D..",
};
// 6 × 14: a dome on rows 0–1, a rim on rows 2–4 and two legs on row 5.
inline constexpr std::string_view saucer1[] = {
    ".....BBBB.....",
    "....BWBBBB....",
    "..LLLLLLLLLL..",
    "LLRLLYLLRLLYLL",
    ".nnnnnnnnnnnn.",
    "...nn....nn...",
};
// Only row 3 differs from saucer1: its R and Y pixels swap places, so alternating the frames makes
// them blink.
inline constexpr std::string_view saucer2[] = {
    ".....BBBB.....",
    "....BWBBBB....",
    "..LLLLLLLLLL..",
    "LLYLLRLLYLLRLL",
    ".nnnnnnnnnnnn.",
    "...nn....nn...",
};
// A 6-row, 2-column bolt with its rows written on one line.
inline constexpr std::string_view laser[] = {
    "PP", "WW", "WW", "WW", "PP", "RR",
};
// 12 × 8, nose up, with fins on rows 7–9 and exhaust on rows 10–11.
inline constexpr std::string_view rocket[] = {
    "...RR...",
    "..RRRR..",
    "..WWWW..",
    "..WBBW..",
    "..WBBW..",
    "..WWWW..",
    "..WWWW..",
    ".RWWWWR.",
    "RRWWWWRR",
    "RR.nn.RR",
    "...OO...",
    "...Y....",
};
inline constexpr std::string_view asteroid[] = {
    "....nnnn....",
    "..nnLLLLn...",
    ".nLLLLnLLn..",
    "nLLnnLLLLLn.",
    "nLLnnLLLnLLn",
    "nLLLLLLLLLLn",
    ".nLLLLnnLLn.",
    ".nLLLLnnLn..",
    "..nnLLLLn...",
    "....nnnn....",
};
// 5 × 14: panels on either side of a body around columns 5–7, with column 13 empty in every row.
inline constexpr std::string_view satellite[] = {
    "BBBBB.L.BBBBB.",
    "BbBbBnLnBbBbB.",
    "BBBBBLLLBBBBB.",
    "BbBbBnLnBbBbB.",
    "BBBBB.R.BBBBB.",
};

// Flyer
inline constexpr std::string_view birdUp[] = {
    ".WW.........",
    ".WWWYYYWW...",
    "..WWYYWWKW..",
    "..YYYYYWWOOO",
    "..YYYYYYOO..",
    "...YYYYYY...",
    "....YYYY....",
};
// Same 7 × 12 frame as birdUp. The wing letters move from rows 0–2 above the body to rows 4–6
// below it, leaving row 0 empty.
inline constexpr std::string_view birdDown[] = {
    "............",
    "....YYYWW...",
    "..YYYYWWKW..",
    ".YYYYYYWWOOO",
    ".WWWYYYYOO..",
    ".WWWYYYYY...",
    "..WW.YYY....",
};

// Animals
inline constexpr std::string_view cat[] = {
    "..........O.O.",
    ".........OOOO.",
    "O........OKOK.",
    "O........OOOOO",
    ".O.OOOOOOOOPO.",
    "..OOOOOOOOOO..",
    "..OOOOOOOOO...",
    "..OO.OO..OO...",
    "..WW.WW..WW...",
};
// 8 × 12, with eyes on rows 0–1 near each side.
inline constexpr std::string_view frog[] = {
    "..WW....WW..",
    ".WKWG..GWKW.",
    ".GGGGGGGGGG.",
    "GGRRRRRRRRGG",
    "GGGGGGGGGGGG",
    "gGGGYYYYGGGg",
    "gG.GGGGGG.Gg",
    "gg.gg..gg.gg",
};
// 7 × 13, facing right, with the tail at columns 0–2.
inline constexpr std::string_view fish1[] = {
    ".....OOO.....",
    "O...OOOOOO...",
    "OO.OOOOOWWK..",
    "OOOOOOOOOOOO.",
    "OO.OOOYOOOR..",
    "O...OOOOOO...",
    ".....OOO.....",
};
// Only the tail columns differ from fish1, so alternating the frames flicks the tail.
inline constexpr std::string_view fish2[] = {
    ".....OOO.....",
    "....OOOOOO...",
    ".O.OOOOOWWK..",
    "OOOOOOOOOOOO.",
    ".O.OOOYOOOR..",
    "....OOOOOO...",
    ".....OOO.....",
};
// 7 × 12: wings on rows 0–1 over a striped body on rows 2–4.
inline constexpr std::string_view bee1[] = {
    "....WW.WW...",
    "....WWWWW...",
    "..YYKKYYKKK.",
    "KYYYKKYYKWKK",
    "..YYKKYYKKK.",
    "...K..K..K..",
    "............",
};
// Rows 2–6 match bee1; the wings move down and spread on row 1.
inline constexpr std::string_view bee2[] = {
    "............",
    "...WWW.WWW..",
    "..YYKKYYKKK.",
    "KYYYKKYYKWKK",
    "..YYKKYYKKK.",
    "...K..K..K..",
    "............",
};

// Vehicles and scenery
inline constexpr std::string_view car[] = {
    "..KK......KK..",
    ".RRRRRRRRRRRR.",
    "RRWRRBBRRRRRRY",
    "RRRRRBBRRWRRRR",
    "RRRRRBBRRWRRRR",
    "RRWRRBBRRRRRRY",
    ".RRRRRRRRRRRR.",
    "..KK......KK..",
};
// 14 × 14 (42 × 42 pixels): a canopy on rows 0–9 and a trunk on rows 10–13 that widens at the
// foot.
inline constexpr std::string_view tree[] = {
    ".....gggg.....",
    "...ggGGGGgg...",
    "..gGGGGGGGGg..",
    ".gGGGGWGGGGGg.",
    ".gGGGGGGGGGGg.",
    "gGGGGGGGGGGGGg",
    "gGGGGGGGGGGGGg",
    "gGGGGGGGGGGGgg",
    ".ggGGGGGGGGgg.",
    "..gggggggggg..",
    ".....NNNN.....",
    ".....NNNN.....",
    ".....NNNN.....",
    "....NNNNNN....",
};
inline constexpr std::string_view bush[] = {
    "...gg..ggg..",
    "..gGGggGGGg.",
    ".gGGGGGGGGGg",
    "gGGWGGGGGGGg",
    "gGGGGGGGGGGg",
    ".gggggggggg.",
};
// 7 × 10, with an outline letter around the body.
inline constexpr std::string_view rock[] = {
    "...nnnn...",
    "..nLLLLn..",
    ".nLWLLLLn.",
    "nLLLLLLLLn",
    "nLLLLLLnLn",
    "nLLLLLLLnn",
    ".nnnnnnnn.",
};
// 11 × 12: a bordered board on rows 0–6 over a post in columns 5–6.
inline constexpr std::string_view sign[] = {
    "NNNNNNNNNNNN",
    "NOOOOOOOOOON",
    "NOKKOKKKOKON",
    "NOOOOOOOOOON",
    "NOKKKOKKOKON",
    "NOOOOOOOOOON",
    "NNNNNNNNNNNN",
    ".....NN.....",
    ".....NN.....",
    ".....NN.....",
    "....gNNg....",
};
// 9 × 10: a cap on rows 0–4 over a stem on rows 5–8.
inline constexpr std::string_view mushroom[] = {
    "...RRRR...",
    ".RRWRRRWR.",
    "RWWRRRRRRR",
    "RRRRRWWRRR",
    "RRRRRWWRRW",
    "..SSSSSS..",
    "...SWSS...",
    "...SWSS...",
    "...SSSS...",
};

}  // namespace marzipod::art
