// The page's audio elements for the game's sound player: effects by handle
// (handle 0 is the music). Which sound plays at what level is decided by
// the WebAssembly side; this only starts, pauses and sets volumes.

import type { GameControls } from './page_player';

export class BrowserAudio {
  private players = new Map<number, HTMLAudioElement>();
  player: GameControls | null = null;

  startEffect(handle: number, dataUrl: string, level: number): boolean {
    try {
      const audio = new Audio(dataUrl);
      audio.volume = level;
      this.players.set(handle, audio);
      const finish = () => {
        this.players.delete(handle);
        this.player?.effectEnded(handle);
      };
      audio.addEventListener('ended', finish);
      audio.addEventListener('error', finish);
      audio.play().catch(finish);
      return true;
    } catch {
      return false;
    }
  }

  startMusic(dataUrl: string, level: number): void {
    const audio = new Audio(dataUrl);
    audio.loop = true;
    audio.volume = level;
    this.players.set(0, audio);
    audio.play().catch(() => { /* the browser may refuse before the first click; the music waits */ });
  }

  setLevel(handle: number, level: number): void {
    const audio = this.players.get(handle);
    if (audio) audio.volume = Math.min(1, Math.max(0, level));
  }

  pause(handle: number): void {
    this.players.get(handle)?.pause();
    this.players.delete(handle);
  }

  suspendMusic(paused: boolean): void {
    const music = this.players.get(0);
    if (!music) return;
    if (paused) music.pause();
    else music.play().catch(() => undefined);
  }

  musicPaused(): boolean {
    const music = this.players.get(0);
    return !music || music.paused;
  }

  // For tests and the sound button: the volume the music plays at now.
  musicVolume(): number | undefined {
    return this.players.get(0)?.volume;
  }
}

// The sound calls of a page host, answered by the page's audio elements.
export function soundCalls(audio: BrowserAudio) {
  return {
    startEffect: (handle: number, url: string, level: number) => audio.startEffect(handle, url, level),
    startMusic: (url: string, level: number) => audio.startMusic(url, level),
    setLevel: (handle: number, level: number) => audio.setLevel(handle, level),
    pause: (handle: number) => audio.pause(handle),
    suspendMusic: (paused: boolean) => audio.suspendMusic(paused),
    musicPaused: () => audio.musicPaused(),
  };
}
