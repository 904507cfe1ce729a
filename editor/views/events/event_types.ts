// What the Events tab shows, as the editor module describes it
// (editor/core/events/event_editor_json.hpp).
import type { Id, ParamValue, Params } from '../bridge/project_types.js';
import type { ObjectIcon } from '../shell/shell_types.js';

export interface EventColumn {
  key: string; kind: string; typeId: Id | null; label: string; icon: ObjectIcon; tooltip: string; anchor: string;
  emptyTooltip: string; emptyName: string;
}
export interface EventCondition { id: Id; text: string; column: string; triggered: boolean; negated: boolean; known: boolean }
export interface EventCell { mark: string; tooltip: string; name: string; actionIds: Id[] }
export type EventGridRow =
  | { id: Id; kind: 'event'; depth: number; number: number; disabled: boolean; conditions: EventCondition[]; cells: Record<string, EventCell> }
  | { id: Id; kind: 'group'; depth: number; name: string; open: boolean; activeAtStart: boolean; everyLevel: boolean }
  | { id: Id; kind: 'comment'; depth: number; text: string; color: string };
export interface EventGrid {
  levelId: Id; corner: string; columns: EventColumn[]; rows: EventGridRow[]; shown: number; total: number;
  showing: string | null; canDrag: boolean; objectFilter: string; filterOptions: { value: string; label: string }[];
  selectedRowId: Id | null; mode: 'simple' | 'advanced' | 'expert';
}
export type EventListRow =
  | { kind: 'event'; number: number; when: string; actions: string[] }
  | { kind: 'group'; title: string; rows: EventListRow[] }
  | { kind: 'comment'; text: string };

export type EventMenuCommand =
  'addCondition' | 'turnOff' | 'turnOn' | 'duplicate' | 'delete' | 'changeCondition' | 'negate' | 'deleteCondition';
// `playerAction`: a player's score or lives action offered under a Score or
// Lives object, added with no object.
export interface OfferedAction { id: string; name: string; help: string; anchor: string; hasParams: boolean; playerAction?: boolean }
export interface EventMenu {
  title: string;
  entries: { label: string; command: EventMenuCommand; red: boolean; disabled: boolean }[];
  doesHeading: string | null;
  lines: { actionId: Id; sentence: string; canChange: boolean; canMoveEarlier: boolean }[];
  addHeading: string;
  offered: { heading: string | null; actions: OfferedAction[] }[];
  nothing: string | null;
  object: Id | null;
}

export interface PickerItem {
  columnKey: string; columnLabel: string; object: Id | null; id: string; name: string; help: string; helpLine: string;
  anchor: string; triggered: boolean; hasParams: boolean;
}
export interface EventPicker {
  title: string; searchPlaceholder: string; hint: string; defaultHelp: string;
  columns: { column: EventColumn; anchor: string; enabled: boolean; disabledReason: string }[];
  chosenColumn: string | null;
  groups: { heading: string | null; items: PickerItem[] }[];
  searching: boolean; hits: PickerItem[]; nothingFound: string | null;
}

export type DialogTarget = 'newEvent' | 'addCondition' | 'addAction' | 'changeCondition' | 'changeAction';
export interface DialogArgs {
  def: string; isCondition: boolean; negated?: boolean; object?: Id | null; target: DialogTarget; params?: Params;
  texts?: Record<string, string>;
}
export interface DialogIds { eventId?: Id; groupId?: Id; itemId?: Id }
export interface EditorChoice { label: string; param: ParamValue; chosen: boolean; icon?: ObjectIcon }
export interface ParamEditor {
  name: string; kind: string; label: string;
  fields: { key: string; label: string; text: string; error: string | null; errorAt: number }[];
  choices: EditorChoice[]; empty: string | null; keyCode: string; keyName: string;
  handles: { n: number; x: number; y: number; radius: number; word: string; lit: boolean; param: ParamValue }[];
  presets: EditorChoice[]; hint: string;
}
export interface ParameterDialog {
  title: string; help: string | null; editors: ParamEditor[]; error: string | null; sentence: string; okLabel: string;
  okEnabled: boolean; formulaHelper: boolean; params: Params; texts: Record<string, string>;
}
export interface DropTarget { targetId: Id; where: 'before' | 'after' | 'inside' }
export interface FormulaButton { label: string; insert: string; tooltip: string }
export interface FormulaPanel {
  operators: FormulaButton[]; objects: { name: string; buttons: FormulaButton[] }[]; noObjects: string;
  values: FormulaButton[]; functions: FormulaButton[];
}
