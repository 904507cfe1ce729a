// An object as lists show it: its picture, a colour swatch or a glyph.
import type { ObjectIcon as Icon } from '../bridge/editor_client.js';
import { useSession } from './use_session.js';

export function ObjectIcon({ icon, size = 28 }: { icon: Icon; size?: number }) {
  const session = useSession();
  const style = { width: `${size}px`, height: `${size}px` };
  if (icon.look === 'picture') {
    return <img class="object-icon" style={style} src={session.client.pictureUrl(icon.value)} alt="" draggable={false} />;
  }
  if (icon.look === 'swatch') return <span class="object-icon swatch" style={{ ...style, background: icon.value }} />;
  return <span class="object-icon glyph" style={{ ...style, fontSize: `${Math.round(size * 0.55)}px` }}>{icon.value}</span>;
}
