// The page side of a form's menus, a JavaScript library apart from page.js: the link takes it only
// into a program that creates menus (its calls are the only ones that need anchorMenus), and with it
// its style and its listeners. A form's menu bar lies between its title bar and its client element,
// at a fixed height; its popup menus lie over the form. The page answers the menus' keys and clicks
// itself, as a desktop's menus do, and queues the entry chosen. It also queues for the form the keys
// it hears before its controls (Ctrl or Alt with a key, a function key) and the requests for a
// context menu (a right click on a control, the menu key, Shift+F10). It cannot wait for the form's
// answer to a key, so it keeps from the browser the keys its menu bar shows as shortcuts.

function createMenus() {
  const page = anchorPage;
  const barHeight = 24;
  const style = document.createElement('style');
  style.textContent = `
    .anchor-menubar { flex: none; display: flex; position: relative; z-index: 1; height: ${barHeight}px;
                      line-height: ${barHeight}px; background: #fff; box-shadow: inset 0 -1px #ccc; }
    .anchor-menubar, .anchor-menu { white-space: pre; user-select: none; cursor: default; }
    .anchor-menubar > div, .anchor-menu > div { position: relative; }
    .anchor-menubar [role=menuitem] { padding: 0 8px; }
    .anchor-menu { position: absolute; z-index: 2; top: 100%; left: 0; min-width: 160px; padding: 2px 0;
                   line-height: 22px; background: #fff; border: 1px solid #888;
                   box-shadow: 0 2px 8px rgba(0, 0, 0, 0.25); }
    .anchor-menu .anchor-menu { top: -3px; left: 100%; }
    .anchor-menu [role^=menuitem] { display: flex; padding: 0 20px 0 24px; }
    .anchor-menu [aria-checked=true]::before { content: '\\2713' / ''; position: absolute; left: 8px; }
    .anchor-menu [aria-haspopup]::after { content: '\\25B8' / ''; position: absolute; right: 6px; }
    .anchor-shortcut { margin-left: auto; padding-left: 24px; }
    .anchor-menu [role=separator] { height: 1px; margin: 3px 0; background: #ccc; }
    [role^=menuitem]:focus, [role^=menuitem][aria-expanded=true] { outline: none; background: #cce4f7; }
    [role^=menuitem][aria-disabled] { color: #888; }`;
  document.head.append(style);

  // The keys with names: KeyCode's name, the browser's name (also aria-keyshortcuts'), and the
  // other names a shortcut's text may give them.
  const namedKeys = [
    ['Back', 'Backspace', 'BkSp'], ['Tab', 'Tab'], ['Enter', 'Enter', 'Return'], ['Escape', 'Escape', 'Esc'],
    ['Space', 'Space', ' '], ['PageUp', 'PageUp', 'PgUp'], ['PageDown', 'PageDown', 'PgDn'], ['End', 'End'],
    ['Home', 'Home'], ['Left', 'ArrowLeft', 'Left'], ['Up', 'ArrowUp', 'Up'], ['Right', 'ArrowRight', 'Right'],
    ['Down', 'ArrowDown', 'Down'], ['Insert', 'Insert', 'Ins'], ['Delete', 'Delete', 'Del'],
    ['Apps', 'ContextMenu', 'Apps']];
  const keyByName = new Map();
  const nameOfKey = new Map();
  namedKeys.forEach((names) => {
    const key = KeyCode[names[0]];
    nameOfKey.set(key, names[1]);
    names.slice(1).forEach((name) => keyByName.set(name.toLowerCase(), key));
  });
  for (let key = KeyCode.F1; key <= KeyCode.F12; ++key) {
    nameOfKey.set(key, 'F' + (key - KeyCode.F1 + 1));
    keyByName.set('f' + (key - KeyCode.F1 + 1), key);
  }
  const modifiers = [['Control', KeyCode.Ctrl], ['Alt', KeyCode.Alt], ['Shift', KeyCode.Shift]];
  const modifierByName = new Map([...modifiers, ['Ctrl', KeyCode.Ctrl]].map(([name, bit]) => [name.toLowerCase(), bit]));
  // A letter or a digit is its upper-case character; 0 is no key of ours.
  const keyNamed = (name) => /^[a-z0-9]$/i.test(name) ? name.toUpperCase().charCodeAt(0)
    : keyByName.get(name.toLowerCase()) || 0;
  // The letter or digit a key's place has on a US keyboard, '' for another key.
  const placeOf = (event) => (/^(?:Key|Digit)(.)$/.exec(event.code) || ['', ''])[1];
  // The key of a keydown: the character where it is a Latin letter or a digit, else the key's place
  // (so that Ctrl+O is the same key on any layout), else its name.
  const keyOf = (event) => keyNamed(event.key) || keyNamed(placeOf(event));
  // A keydown as the form's shortcut: a key with Ctrl or Alt, or a function key; 0 for any other.
  function shortCutOf(event) {
    const key = keyOf(event);
    if (!key || !(event.ctrlKey || event.altKey || (key >= KeyCode.F1 && key <= KeyCode.F12)))
      return 0;
    return key | (event.ctrlKey && KeyCode.Ctrl) | (event.altKey && KeyCode.Alt) | (event.shiftKey && KeyCode.Shift);
  }
  // An entry's shortcut text ("Ctrl+Shift+S") as a shortcut; 0 when it names something else.
  function parseShortCut(text) {
    const parts = text.split('+');
    return parts.slice(0, -1).reduce((code, part) => {
      const bit = modifierByName.get(part.trim().toLowerCase());
      return code && bit ? code | bit : 0;
    }, keyNamed(parts[parts.length - 1].trim()));
  }
  const ariaShortCut = (code) => [...modifiers.filter(([, bit]) => code & bit).map(([name]) => name),
    nameOfKey.get(code & KeyCode.KeyMask) || String.fromCharCode(code & KeyCode.KeyMask)].join('+');

  // The entries the program hands over, each with its depth, until they become a bar or a popup.
  let pending = [];
  // Each item element's entry id.
  const ids = new WeakMap();
  // The form whose menus have the keyboard (0: none), its menus open (outermost first) and the
  // element that had the focus before the menus took it.
  let current = 0;
  const open = [];
  let focusedBefore = null;
  // The key that asked for a context menu last, until it is released.
  let contextKey = '';

  const formOf = (node) => ([...page.forms].find(([, form]) => form.root.contains(node)) || [0])[0];
  // The control whose element holds node, 0 for none.
  function controlOf(node) {
    for (; node; node = node.parentElement) {
      const found = [...page.elements].find(([, element]) => element === node);
      if (found)
        return found[0];
    }
    return 0;
  }
  // The form that hears a key: the one whose element has the focus, else (a page without a host)
  // the form shown last that takes input, none while a box or a modal form holds the page.
  function formFor(node) {
    const within = formOf(node);
    if (within || page.host)
      return within;
    return ([...page.forms].filter(([, form]) => form.shown && !form.root.inert).pop() || [0])[0];
  }

  const element = (tagName, role) => {
    const created = document.createElement(tagName);
    if (role)
      created.setAttribute('role', role);
    return created;
  };
  const menuElement = () => {
    const menu = element('div', 'menu');
    menu.className = 'anchor-menu';
    menu.hidden = true;
    return menu;
  };
  // An entry in a wrapper without a role, so that the accessibility tree shows its sub-menu beside it.
  function entryElement(entry) {
    const wrapper = element('div', 'none');
    if (entry.flags & MenuEntryFlag.Separator) {
      wrapper.append(element('div', 'separator'));
      return wrapper;
    }
    const checked = entry.flags & MenuEntryFlag.Checked;
    const item = element('div', checked ? 'menuitemcheckbox' : 'menuitem');
    item.tabIndex = -1;
    if (checked)
      item.setAttribute('aria-checked', 'true');
    if (entry.flags & MenuEntryFlag.Disabled)
      item.setAttribute('aria-disabled', 'true');
    const caption = element('span');
    const underlined = entry.mark && element('u');
    if (underlined)
      underlined.textContent = entry.mark;
    caption.append(...[entry.before, underlined, entry.after].filter(Boolean));
    item.append(caption);
    if (entry.shortCut) {
      // Named by aria-keyshortcuts, not in the item's name.
      const shown = element('span');
      shown.className = 'anchor-shortcut';
      shown.setAttribute('aria-hidden', 'true');
      shown.textContent = entry.shortCut;
      item.append(shown);
    }
    if (entry.code)
      item.setAttribute('aria-keyshortcuts', ariaShortCut(entry.code));
    ids.set(item, entry.id);
    wrapper.append(item);
    return wrapper;
  }
  // Fills container with the pending entries, a sub-menu beside each item whose entries follow it.
  function take(container) {
    const levels = [container];
    const entries = pending;
    pending = [];
    entries.forEach((entry, index) => {
      levels.length = entry.depth + 1;
      const wrapper = entryElement(entry);
      levels[entry.depth].append(wrapper);
      const next = entries[index + 1];
      if (next && next.depth > entry.depth) {
        const item = wrapper.firstElementChild;
        item.setAttribute('aria-haspopup', 'menu');
        item.setAttribute('aria-expanded', 'false');
        const menu = menuElement();
        menu.setAttribute('aria-label', entry.before + entry.mark + entry.after);
        wrapper.append(menu);
        levels.push(menu);
      }
    });
    return entries;
  }

  const itemsOf = (container) => [...container.children].map((wrapper) => wrapper.firstElementChild)
    .filter((item) => ids.has(item));
  const subMenuOf = (item) => item.nextElementSibling;
  const containerOf = (item) => item.parentElement.parentElement;
  const inBar = (item) => containerOf(item).getAttribute('role') === 'menubar';
  const disabled = (item) => item.hasAttribute('aria-disabled');
  const markOf = (item) => {
    const underlined = item.querySelector('u');
    return underlined ? underlined.textContent.toLowerCase() : '';
  };
  const focus = (item) => item && item.focus({preventScroll: true});

  function keep(event) {
    event.preventDefault();
    event.stopPropagation();
  }
  function enter(form) {
    if (current === form)
      return;
    leave(false);
    current = form;
    focusedBefore = document.activeElement;
  }
  function closeFrom(index) {
    for (const menu of open.splice(index)) {
      menu.hidden = true;
      const item = menu.previousElementSibling;
      if (ids.has(item))
        item.setAttribute('aria-expanded', 'false');
      else
        menu.remove();
    }
  }
  // Closes every menu of the form; restoring, the focus goes back where it was before.
  function leave(restoring) {
    if (!current)
      return;
    closeFrom(0);
    current = 0;
    const before = focusedBefore;
    focusedBefore = null;
    if (!restoring)
      return;
    if (before && before !== document.body && before.isConnected)
      before.focus({preventScroll: true});
    else
      document.activeElement.blur();
  }
  // Keeps a menu within its form, moved left and up as far as it sticks out.
  function place(menu) {
    const form = menu.closest('.anchor-form').getBoundingClientRect();
    const box = menu.getBoundingClientRect();
    const right = Math.min(Math.max(0, box.right - form.right), box.left - form.left);
    const bottom = Math.min(Math.max(0, box.bottom - form.bottom), box.top - form.top);
    if (right > 0)
      menu.style.left = menu.offsetLeft - right + 'px';
    if (bottom > 0)
      menu.style.top = menu.offsetTop - bottom + 'px';
  }
  // focusing: which entry of the menu takes the focus, 'first' (also when not given), 'last' or 'none'.
  function show(menu, focusing) {
    menu.hidden = false;
    open.push(menu);
    place(menu);
    const items = itemsOf(menu);
    if (focusing !== 'none')
      focus(focusing === 'last' ? items[items.length - 1] : items[0]);
  }
  // Opens an item's sub-menu, closing the menus open that do not hold the item.
  function openMenu(item, focusing) {
    const outside = open.findIndex((menu) => !menu.contains(item));
    closeFrom(outside < 0 ? open.length : outside);
    item.setAttribute('aria-expanded', 'true');
    show(subMenuOf(item), focusing);
  }
  // An item chosen: its sub-menu opens, or the menus close and the form hears which entry it was.
  function activate(item) {
    if (disabled(item))
      return;
    if (subMenuOf(item)) {
      openMenu(item);
      return;
    }
    const form = current;
    leave(true);
    page.post({kind: EventKind.MenuItem, form, a: ids.get(item)});
  }
  // From a menu of the bar to the next (by 1) or previous (by -1) entry of the bar.
  function acrossBar(barItem, by) {
    const items = itemsOf(containerOf(barItem));
    const next = items[(items.indexOf(barItem) + by + items.length) % items.length];
    closeFrom(0);
    if (subMenuOf(next) && !disabled(next))
      openMenu(next);
    else
      focus(next);
  }
  // Where the focus is in the menus of a bar: the index of each entry whose menu is open, then of
  // the entry focused, each within its menu.
  const whereIn = (bar) => [...open.map((menu) => menu.previousElementSibling), document.activeElement]
    .map((item) => itemsOf(containerOf(item)).indexOf(item));
  // Opens the same menus in a bar and focuses the same entry; false when the bar has them no more.
  function goTo(bar, indices) {
    let container = bar;
    for (const index of indices.slice(0, -1)) {
      const item = itemsOf(container)[index];
      if (!item || !subMenuOf(item) || disabled(item))
        return false;
      openMenu(item);
      container = subMenuOf(item);
    }
    const focused = itemsOf(container)[indices[indices.length - 1]];
    focus(focused);
    return Boolean(focused);
  }
  const barItemOpen = () => open.length && ids.has(open[0].previousElementSibling) ? open[0].previousElementSibling : null;

  function menuKey(event) {
    keep(event);
    const item = document.activeElement;
    if (!ids.has(item) || formOf(item) !== current) {
      leave(false);
      return;
    }
    if (event.ctrlKey || event.metaKey) {
      leave(true);
      return;
    }
    const items = itemsOf(containerOf(item));
    const step = (by) => focus(items[(items.indexOf(item) + by + items.length) % items.length]);
    const bar = inBar(item);
    const opens = subMenuOf(item) && !disabled(item);
    switch (event.key) {
    case 'ArrowDown':
    case 'ArrowUp':
      if (!bar)
        step(event.key === 'ArrowDown' ? 1 : -1);
      else if (opens)
        openMenu(item, event.key === 'ArrowUp' ? 'last' : 'first');
      return;
    case 'ArrowRight':
      if (bar)
        step(1);
      else if (opens)
        openMenu(item);
      else if (barItemOpen())
        acrossBar(barItemOpen(), 1);
      return;
    case 'ArrowLeft':
      if (bar)
        step(-1);
      else if (open.length > 1) {
        const parent = open[open.length - 1].previousElementSibling;
        closeFrom(open.length - 1);
        focus(parent);
      } else if (barItemOpen()) {
        acrossBar(barItemOpen(), -1);
      }
      return;
    case 'Home':
      focus(items[0]);
      return;
    case 'End':
      focus(items[items.length - 1]);
      return;
    case 'Enter':
    case ' ':
      activate(item);
      return;
    case 'Escape':
      if (open.length > 1) {
        const parent = open[open.length - 1].previousElementSibling;
        closeFrom(open.length - 1);
        focus(parent);
      } else {
        leave(true);
      }
      return;
    case 'Tab':
    case 'F10':
    case 'Alt':
      leave(true);
      return;
    }
    // A letter chooses the entry it marks, in the bar with Alt.
    const mark = mnemonicOf(event);
    const within = event.altKey ? page.forms.get(current).bar : containerOf(item);
    const marked = mark && within && itemsOf(within).find((other) => markOf(other) === mark);
    if (marked)
      activate(marked);
  }
  const mnemonicOf = (event) => ([...event.key].length === 1 ? event.key : placeOf(event)).toLowerCase();

  // Before the page's own keys and the focused control: the menus' keys while they have the
  // keyboard, else the form's shortcuts, Alt and a letter the bar marks, F10 and the context menu's keys.
  addEventListener('keydown', (event) => {
    if (current) {
      menuKey(event);
      return;
    }
    const id = formFor(event.target);
    if (!id || event.isComposing || event.metaKey || event.getModifierState('AltGraph'))
      return;
    const form = page.forms.get(id);
    const code = shortCutOf(event);
    if (code) {
      page.post({kind: EventKind.ShortCut, form: id, a: code});
      if (form.shortCuts && form.shortCuts.has(code)) {
        keep(event);
        return;
      }
    }
    const plain = !event.ctrlKey && !event.altKey;
    const marked = form.bar && event.altKey && !event.ctrlKey &&
      itemsOf(form.bar).find((item) => markOf(item) === mnemonicOf(event) && !disabled(item));
    if (marked) {
      keep(event);
      enter(id);
      activate(marked);
    } else if (form.bar && plain && !event.shiftKey && event.key === 'F10') {
      keep(event);
      enter(id);
      focus(itemsOf(form.bar)[0]);
    } else if (plain && (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10'))) {
      const control = controlOf(document.activeElement);
      if (control && formOf(document.activeElement) === id) {
        keep(event);
        contextKey = event.key;
        page.post({kind: EventKind.ContextMenu, form: id, a: control});
      }
    }
  }, true);
  // Some systems open the context menu on the key's release: the form has been asked already.
  addEventListener('keyup', (event) => {
    if (event.key !== contextKey)
      return;
    contextKey = '';
    keep(event);
  }, true);

  // A press on the menus keeps the focus where it is; a press elsewhere closes them.
  document.addEventListener('mousedown', (event) => {
    if (event.target.closest('.anchor-menubar, .anchor-menu'))
      event.preventDefault();
    else
      leave(false);
  }, true);
  document.addEventListener('click', (event) => {
    const item = event.target.closest('[role^=menuitem]');
    if (!ids.has(item) || disabled(item))
      return;
    // A second click on the bar's open entry closes its menu.
    if (current && open.includes(subMenuOf(item)) && inBar(item)) {
      leave(true);
      return;
    }
    enter(formOf(item));
    activate(item);
  });
  // With a menu of the bar open, the pointer moving along the bar opens the menu under it; in a
  // menu it marks the entry under it and opens its sub-menu, the focus staying on the entry.
  document.addEventListener('mouseover', (event) => {
    const item = event.target.closest('[role^=menuitem]');
    if (!open.length || !ids.has(item) || formOf(item) !== current || document.activeElement === item)
      return;
    if (!inBar(item)) {
      const at = open.indexOf(containerOf(item));
      if (at >= 0) {
        closeFrom(at + 1);
        focus(item);
        if (subMenuOf(item) && !disabled(item))
          openMenu(item, 'none');
      }
    } else if (barItemOpen() && subMenuOf(item) && !disabled(item)) {
      openMenu(item);
    }
  });
  addEventListener('blur', (event) => {
    if (event.target === window)
      leave(false);
  });
  // A right click on a control asks the form for its context menu at the point clicked; the
  // browser's own menu is not shown on the form.
  document.addEventListener('contextmenu', (event) => {
    const id = formOf(event.target);
    if (!id)
      return;
    event.preventDefault();
    const control = controlOf(event.target);
    if (!control)
      return;
    const client = page.forms.get(id).client.getBoundingClientRect();
    page.post({kind: EventKind.ContextMenu, form: id, a: control,
               sizes: [Math.round(event.clientX - client.left), Math.round(event.clientY - client.top), 1, 0]});
  });

  return {
    add(entry) {
      entry.code = parseShortCut(entry.shortCut);
      pending.push(entry);
    },
    setBar(id) {
      const form = page.forms.get(id);
      if (!form) {
        pending = [];
        return;
      }
      // A bar set anew while the user is in it (the form updates its entries as it likes) keeps the
      // menus open and the entry focused where they still are.
      const inBar = current === id && form.bar && form.bar.contains(document.activeElement);
      const place = inBar && whereIn(form.bar);
      if (inBar)
        closeFrom(0);
      const before = form.barHeight | 0;
      if (form.bar)
        form.bar.remove();
      form.bar = null;
      form.barHeight = 0;
      form.shortCuts = new Set(pending.map((entry) => entry.code).filter(Boolean));
      if (pending.length) {
        form.bar = element('div', 'menubar');
        form.bar.className = 'anchor-menubar';
        take(form.bar);
        form.root.insertBefore(form.bar, form.client);
        form.barHeight = barHeight;
      }
      if (place && !(form.bar && goTo(form.bar, place)))
        leave(true);
      if (form.shown && form.barHeight !== before)
        page.post({kind: EventKind.Resize, form: id, sizes: page.sizes(id)});
    },
    popup(id, x, y) {
      const form = page.forms.get(id);
      const menu = menuElement();
      if (!take(menu).length || !form || !form.shown || form.root.inert)
        return;
      if (current === id)
        closeFrom(0);
      else
        enter(id);
      menu.classList.add('anchor-popup');
      menu.style.left = form.client.offsetLeft + x + 'px';
      menu.style.top = form.client.offsetTop + y + 'px';
      form.root.append(menu);
      show(menu);
    },
  };
}

mergeInto(LibraryManager.library, {
  $anchorMenus: '=(' + createMenus + ')()',
  $anchorMenus__deps: ['$anchorPage', '$EventKind', '$KeyCode', '$MenuEntryFlag'],
  page_menu_entry__deps: ['$anchorMenus'],
  page_menu_entry: function(depth, id, utf8, length, markBegin, markEnd, shortCut, shortCutLength, flags) {
    const decode = (from, to) => anchorPage.decode(utf8 + from, to - from);
    anchorMenus.add({depth, id, flags, before: decode(0, markBegin), mark: decode(markBegin, markEnd),
                     after: decode(markEnd, length), shortCut: anchorPage.decode(shortCut, shortCutLength)});
  },
  page_menu_set_bar__deps: ['$anchorMenus'],
  page_menu_set_bar: function(form) {
    anchorMenus.setBar(form);
  },
  page_menu_popup__deps: ['$anchorMenus'],
  page_menu_popup: function(form, x, y) {
    anchorMenus.popup(form, x, y);
  },
});
