// The properties panel as the editor module describes it: sections of
// controls, each with its value and everything the page needs to draw it
// (editor/core/properties/properties_panel.hpp).
export type ControlKind = 'text' | 'textArea' | 'number' | 'slider' | 'colour' | 'list' | 'checkbox' | 'key' |
  'chips' | 'backgroundRow' | 'groups' | 'touchButtons' | 'banner' | 'hint' | 'button';

export interface ControlOption { value: string; label: string; tooltip?: string }
export interface KeyValue { code: string; name: string }

export interface PanelControl {
  id: string;
  kind: ControlKind;
  label?: string;
  value?: unknown;
  hint?: string;
  min?: number;
  max?: number;
  step?: number;
  options?: ControlOption[];
  anchor?: string;
  placeholder?: string;
  command?: 'openGrid' | 'editPictures' | 'saveToMine' | 'deleteObjects' | 'drawPath' | 'selectEveryCopy';
}

export interface PanelSection { heading: string; anchor?: string; fold?: boolean; controls: PanelControl[] }

export interface PropertiesPanel {
  panel: 'level' | 'object' | 'several';
  typeId?: string;
  instanceId?: string;
  texts: Record<'listening' | 'listeningHint' | 'more' | 'ownPicture' | 'remove', string>;
  sections: PanelSection[];
}

// The values of the composite controls.
export interface BackgroundRowValue { color: string; scene: string | null; picture: boolean }
export interface GroupsValue {
  chips: { id: string; label: string; remove: string }[];
  placeholder: string;
  newLabel: string;
}
export interface TouchButtonsValue {
  buttons: { code: string; name: string; label: string; remove: string }[];
  add: string | null;
}
export interface BannerValue { bold: string; text: string }
export interface PathButtonValue { label: string; disabled: boolean; tooltip?: string }
