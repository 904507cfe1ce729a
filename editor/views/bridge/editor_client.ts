// The page's side of the editor module: runs commands, keeps a copy of the
// game that it brings up to date from the module's change reports, and
// fetches picture and sound data once per id.
import type { CommandName, Commands } from './commands.js';
import type { Frame, ImageInfo, ObjectType, Project, SoundInfo } from './project_types.js';
import type { DocumentState, ViewState } from './view_types.js';

export type { CommandName, Commands } from './commands.js';
export type * from './project_types.js';
export type * from './view_types.js';
export type * from '../shell/shell_types.js';
export type * from '../level/level_types.js';
export type * from '../storyboard/storyboard_types.js';
export type * from '../map/map_types.js';
export type { ActionAnswer, KeyArgs, PageAction } from './commands.js';

// The WebAssembly module's surface (see web/editor_module.cpp).
export interface EditorModule {
  run(name: string, argsJson: string): string;
  changes(since: number): string;
  pictureData(id: string): string;
  pictureFile(id: string): { type: string; bytes: Uint8Array<ArrayBuffer> } | null;
  soundData(id: string): string;
  handedTextRoom(bytes: number): Uint8Array;
  commandNames(): string;
  drawLevel(newPictures: boolean): string[];
  levelCommands(): Float64Array;
  drawPictureEditor(): { strings: string[]; width: number; height: number };
  pictureEditorCommands(): Float64Array;
  pictureEditorSurface(): Uint8Array;
  pictureImportBuffer(bytes: number): Uint8Array;
  ownPicturePixels(size: number): Uint8Array;
  drawCardPicture(frameId: string): string[];
  drawSampleThumbnail(sampleId: string): string[];
  samplePictureData(id: string): string;
  pictureCommands(): Float64Array;
  drawMap(): string[];
  mapCommands(): Float64Array;
}

// A picture as the engine draws it: canvas calls as numbers and the strings they name.
export interface CommandBuffer { numbers: Float64Array; strings: string[] }

export type Answer<T> = { ok: true; result: T } | { ok: false; error: string };

// What the page shows: replaced objects when something changed, the same
// objects (by identity) when it did not, so views can skip redrawing.
export interface EditorState {
  changeCount: number;
  project: Project;
  view: ViewState;
  document: DocumentState;
}

interface Piece<T> { serial: number; value?: T }
interface KeyedPiece<T> extends Piece<T> { key: string }
interface FrameReport {
  serial: number;
  fields?: Piece<Frame>;
  instances?: Piece<Frame['instances']>[];
  events?: Piece<Frame['events']>[];
}
interface ChangeReport {
  changeCount: number;
  document: DocumentState;
  view: ViewState;
  project: null | {
    full: boolean;
    fields: Piece<Pick<Project, 'version' | 'name' | 'settings'>>;
    objectTypes: KeyedPiece<ObjectType>[] | null;
    images: KeyedPiece<ImageInfo>[] | null;
    sounds: KeyedPiece<SoundInfo>[] | null;
    frames: FrameReport[];
  };
}

export class EditorClient {
  private readonly module: EditorModule;
  private pieces = new Map<number, unknown>();
  private frames = new Map<number, Frame>();
  private keyed: { objectTypes: KeyedPiece<ObjectType>[]; images: KeyedPiece<ImageInfo>[]; sounds: KeyedPiece<SoundInfo>[] } =
    { objectTypes: [], images: [], sounds: [] };
  private pictures = new Map<string, string>();
  private pictureFiles = new Map<string, Blob | null>();
  private pictureUrls = new Map<string, string>();
  private sounds = new Map<string, string>();
  private current: EditorState | null = null;
  // Each picture's piece serial: a new serial means new pixels under the same id.
  private imageSerials = new Map<string, number>();
  private pictureListeners = new Set<(ids: string[]) => void>();

  constructor(module: EditorModule) {
    this.module = module;
  }

  // Runs a command; a failure comes back as {ok: false, error} and changes nothing.
  run<K extends CommandName>(name: K, args: Commands[K]['args']): Answer<Commands[K]['result']> {
    return JSON.parse(this.module.run(name, JSON.stringify(args))) as Answer<Commands[K]['result']>;
  }

  // Writes a game file's bytes into the module, for openHandedGame: a big
  // game crosses as one copy, not escaped inside a command's JSON.
  handOverFile(bytes: Uint8Array): void {
    const room = this.module.handedTextRoom(bytes.length);
    if (room.length !== bytes.length) throw new Error('This file is too big to be a Marzipod game.');
    room.set(bytes);
  }

  // The names the module answers to.
  moduleCommandNames(): string[] {
    return JSON.parse(this.module.commandNames()) as string[];
  }

  // The editor's state, brought up to date with what changed since the last call.
  state(): EditorState {
    const report = JSON.parse(this.module.changes(this.current?.changeCount ?? -1)) as ChangeReport & { error?: string };
    if (report.error !== undefined) throw new Error(report.error);
    const project = report.project ? this.applyProject(report.project) : this.current!.project;
    this.current = { changeCount: report.changeCount, project, view: report.view, document: report.document };
    return this.current;
  }

  // A picture's or sound's data URL, fetched from the module the first time.
  pictureData(id: string): string {
    let data = this.pictures.get(id);
    if (data === undefined) {
      data = this.module.pictureData(id);
      if (data !== '') this.pictures.set(id, data);
    }
    return data;
  }

  // A picture's file, made from the module's bytes the first time it is
  // asked for; null when the game has no such picture.
  pictureFile(id: string): Blob | null {
    let file = this.pictureFiles.get(id);
    if (file === undefined) {
      const found = this.module.pictureFile(id);
      file = found ? new Blob([found.bytes], { type: found.type }) : null;
      if (file) this.pictureFiles.set(id, file);
    }
    return file;
  }

  // An address of that file for an image element ('' when there is none),
  // good until the picture changes.
  pictureUrl(id: string): string {
    let url = this.pictureUrls.get(id);
    if (url === undefined) {
      const file = this.pictureFile(id);
      if (!file) return '';
      url = URL.createObjectURL(file);
      this.pictureUrls.set(id, url);
    }
    return url;
  }

  // The canvases' pictures. Every CommandBuffer's numbers (and the picture
  // editor's surface) are a view of the module's memory, good only until the
  // next call into the module (web/editor_drawing.cpp): replay them at once.

  // The Level tab's picture (the level drawn afresh when the page has new
  // pictures to show).
  drawLevel(newPictures: boolean): CommandBuffer {
    const strings = this.module.drawLevel(newPictures);
    return { numbers: this.module.levelCommands(), strings };
  }

  // The map editor's picture of a 3D level, the same way.
  drawMap(): CommandBuffer {
    const strings = this.module.drawMap();
    return { numbers: this.module.mapCommands(), strings };
  }

  // A Game tab card's picture of a level, and a sample's thumbnail (the
  // sample's pictures by id from samplePictureData).
  drawCardPicture(frameId: string): CommandBuffer {
    const strings = this.module.drawCardPicture(frameId);
    return { numbers: this.module.pictureCommands(), strings };
  }

  drawSampleThumbnail(sampleId: string): CommandBuffer {
    const strings = this.module.drawSampleThumbnail(sampleId);
    return { numbers: this.module.pictureCommands(), strings };
  }

  samplePictureData(id: string): string {
    return this.module.samplePictureData(id);
  }

  // Copies decoded RGBA pixels into the module, for useOwnBackground.
  putOwnPicturePixels(pixels: Uint8ClampedArray): void {
    this.module.ownPicturePixels(pixels.length).set(pixels);
  }

  // The picture editor's canvas: the command buffer and the surface's pixels
  // (one per picture pixel).
  drawPictureEditor(): CommandBuffer & { surface: Uint8Array; width: number; height: number } {
    const { strings, width, height } = this.module.drawPictureEditor();
    return { numbers: this.module.pictureEditorCommands(), strings, surface: this.module.pictureEditorSurface(), width, height };
  }

  // Hands a decoded file's pixels (RGBA) to the picture editor for pictureImport.
  putImportPixels(pixels: Uint8ClampedArray): void {
    this.module.pictureImportBuffer(pixels.length).set(pixels);
  }

  // Hears of pictures whose pixels changed (the picture editor stored them).
  onPicturesChanged(listener: (ids: string[]) => void): () => void {
    this.pictureListeners.add(listener);
    return () => this.pictureListeners.delete(listener);
  }

  soundData(id: string): string {
    let data = this.sounds.get(id);
    if (data === undefined) {
      data = this.module.soundData(id);
      if (data !== '') this.sounds.set(id, data);
    }
    return data;
  }

  private forgetPictureFile(id: string): void {
    this.pictureFiles.delete(id);
    const url = this.pictureUrls.get(id);
    if (url !== undefined) URL.revokeObjectURL(url);
    this.pictureUrls.delete(id);
  }

  private piece<T>(reported: Piece<T>, next: Map<number, unknown>): T {
    const value = reported.value !== undefined ? reported.value : (this.pieces.get(reported.serial) as T | undefined);
    if (value === undefined) throw new Error(`The editor module referred to a piece the page does not have (${reported.serial}).`);
    next.set(reported.serial, value);
    return value;
  }

  private applyProject(report: NonNullable<ChangeReport['project']>): Project {
    if (report.full) {
      this.pieces.clear();
      this.frames.clear();
    }
    const next = new Map<number, unknown>();
    const keep = <T>(list: KeyedPiece<T>[]): Record<string, T> => {
      const record: Record<string, T> = {};
      for (const entry of list) record[entry.key] = this.piece(entry, next);
      return record;
    };
    if (report.objectTypes) this.keyed.objectTypes = report.objectTypes;
    if (report.images) {
      const changed: string[] = [];
      for (const entry of report.images) {
        const before = this.imageSerials.get(entry.key);
        if (before !== undefined && before !== entry.serial) {
          this.pictures.delete(entry.key);
          this.forgetPictureFile(entry.key);
          changed.push(entry.key);
        }
        this.imageSerials.set(entry.key, entry.serial);
      }
      if (changed.length > 0) for (const listener of this.pictureListeners) listener(changed);
    }
    if (report.images) this.keyed.images = report.images;
    if (report.sounds) this.keyed.sounds = report.sounds;
    const fields = this.piece(report.fields, next);
    const objectTypes = keep(this.keyed.objectTypes);
    const images = keep(this.keyed.images);
    const sounds = keep(this.keyed.sounds);

    const frames: Frame[] = [];
    const nextFrames = new Map<number, Frame>();
    for (const reported of report.frames) {
      let frame = this.frames.get(reported.serial);
      if (!frame || reported.fields) {
        const base = this.piece(reported.fields!, next);
        const instances = (reported.instances ?? []).flatMap((run) => this.piece(run, next));
        const events = (reported.events ?? []).flatMap((run) => this.piece(run, next));
        frame = { ...base, instances, events };
      } else {
        this.keepFramePieces(reported.serial, next);
      }
      nextFrames.set(reported.serial, frame);
      this.framePieces.set(reported.serial, this.collectFramePieces(reported));
      frames.push(frame);
    }
    for (const serial of this.framePieces.keys()) if (!nextFrames.has(serial)) this.framePieces.delete(serial);
    this.frames = nextFrames;
    this.pieces = next;
    return { ...fields, objectTypes, frames, assets: { images, sounds } };
  }

  // The piece serials of each level the page holds, so an unchanged level's
  // pieces stay cached (a later report may reuse them in a changed level).
  private framePieces = new Map<number, number[]>();

  private collectFramePieces(reported: FrameReport): number[] {
    if (!reported.fields) return this.framePieces.get(reported.serial) ?? [];
    return [reported.fields.serial, ...(reported.instances ?? []).map((p) => p.serial), ...(reported.events ?? []).map((p) => p.serial)];
  }

  private keepFramePieces(serial: number, next: Map<number, unknown>): void {
    for (const pieceSerial of this.framePieces.get(serial) ?? []) next.set(pieceSerial, this.pieces.get(pieceSerial));
  }
}
