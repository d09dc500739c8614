// The designer's own user interface around the host element in which the program shows the form
// being designed. The program owns the design and lays the form out: this page reads its state
// through the program's exported calls, draws the selection, handles, grid and guides on a surface
// above the form, and turns what the user does into the program's edits. After every call the
// page reads the state again and draws everything from it.
'use strict';

(() => {
  const GRID = 8;
  const EDGES = ['akLeft', 'akTop', 'akRight', 'akBottom'];
  // The handles' names say which edges they move.
  const HANDLES = ['nw', 'n', 'ne', 'e', 'se', 's', 'sw', 'w'];
  // How far the pointer goes before a press becomes a drag.
  const DRAG_START = 3;
  // The classes of the menus that are edited as text.
  const MENU_CLASSES = ['TMainMenu', 'TPopupMenu'];

  const $ = (id) => document.getElementById(id);
  const host = $('host');
  const surface = $('surface');
  const titleHeight = () =>
    parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--anchor-title-height')) || 0;

  const view = {
    state: null,
    // The selected control's name; empty: the form.
    selected: '',
    previewing: false,
    fileName: '',
    showGrid: true,
    // A property value the program refused: shown at its field until the next edit or selection.
    fieldError: null,
    // The pointer's drag on the surface or the grip.
    drag: null,
    // The menu whose text is shown, the text typed and not applied yet ({menu, text}), and a text
    // the program refused ({menu, message}), shown at the text until it is applied or left.
    menu: '',
    menuDraft: null,
    menuError: null,
    // The height of the form's menu bar; 0 without one.
    barHeight: 0,
  };

  // The program's calls ---------------------------------------------------------------------------

  // Each call takes the argument kinds that the program declares for it (Module.designerCalls).
  function call(name, args = []) {
    const types = Module.designerCalls[name];
    if (!types)
      throw new Error(`the program has no call ${name}`);
    return Module.ccall(name, 'string', types, args);
  }
  const callJson = (name, args) => JSON.parse(call(name, args));

  // One edit of the design: the state is read again after it, and a refusal is said.
  function edit(name, args) {
    const result = callJson(name, args);
    view.fieldError = null;
    refresh();
    say(result.error || '');
    return result;
  }

  function say(text) {
    $('status').textContent = text;
  }

  // The design's components -----------------------------------------------------------------------

  const form = () => view.state.components[0];
  const named = (name) => view.state.components.find((c) => c.name === name);
  const selection = () => (view.selected && named(view.selected)) || null;
  const childrenOf = (container) => view.state.components.filter((c) => c.container === container.name);
  const controls = () => view.state.components.slice(1);
  const isForm = (component) => !component.container;
  const bitsOf = (anchors) => EDGES.reduce((bits, edge, i) => anchors.includes(edge) ? bits | (1 << i) : bits, 0);

  // A container's client size: the form's is its design size, a panel places from its own corner.
  const clientSize = (container) => isForm(container) ? view.state.designSize : container.bounds.slice(2);

  // A component's box in the form's client area: a panel's children are placed from its corner.
  function boxInForm(component, bounds = component.bounds) {
    let [x, y, w, h] = bounds;
    for (let c = named(component.container); c && !isForm(c); c = named(c.container)) {
      x += c.bounds[0];
      y += c.bounds[1];
    }
    return [x, y, w, h];
  }

  const contains = ([x, y, w, h], px, py) => px >= x && py >= y && px < x + w && py < y + h;
  const overlaps = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

  // The deepest component under a point of the container's client area: the last drawn of the
  // controls there, and within a panel the same again.
  function componentAt(x, y, container = form()) {
    const hit = childrenOf(container).filter((c) => contains(c.bounds, x, y)).pop();
    if (!hit)
      return container;
    return hit.holdsControls ? componentAt(x - hit.bounds[0], y - hit.bounds[1], hit) : hit;
  }

  // Where a new control of the class, at the size it comes with, touches none of the container's
  // controls, on the grid.
  function freePlace(container, className) {
    const [width, height] = clientSize(container);
    const size = view.state.newSizes[className];
    const taken = childrenOf(container).map((c) => c.bounds);
    for (let y = GRID; y + size[1] <= height; y += GRID) {
      for (let x = GRID; x + size[0] <= width; x += GRID) {
        if (!taken.some((box) => overlaps(box, [x, y, ...size])))
          return [x, y];
      }
    }
    return [GRID, GRID];
  }

  // Reading the state and drawing it -----------------------------------------------------------------

  function refresh() {
    view.state = callJson('designer_state');
    if (view.selected && !named(view.selected))
      view.selected = '';
    measureMenuBar();
    if (!view.previewing)
      showAt(...view.state.designSize);
    render();
  }

  // Sizes the host so that the program shows the form with this client area.
  function showAt(width, height) {
    host.style.width = `${width}px`;
    host.style.height = `${height + titleHeight() + view.barHeight}px`;
    $('preview-width').value = width;
    $('preview-height').value = height;
  }

  function render() {
    const focused = document.activeElement && document.activeElement.id;
    document.body.classList.toggle('previewing', view.previewing);
    host.inert = !view.previewing;
    renderCommands();
    renderPalette();
    drawSurface();
    renderAnchors();
    renderMenus();
    renderProperties();
    if (focused && document.activeElement !== $(focused) && $(focused))
      $(focused).focus({preventScroll: true});
  }

  // The library shows the form's menu bar between its title bar and its client area, as in the
  // program; the host makes room for it, so that the client area keeps the design size.
  function measureMenuBar() {
    const bar = host.querySelector('.anchor-form.shown .anchor-menubar');
    view.barHeight = bar ? bar.offsetHeight : 0;
    $('frame').style.setProperty('--menubar-height', `${view.barHeight}px`);
  }

  function renderCommands() {
    const editing = !view.previewing;
    const control = selection();
    const order = control ? control.tabOrder : -1;
    const lastOrder = control ? Math.max(-1, ...childrenOf(named(control.container)).map((c) => c.tabOrder)) : -1;
    $('undo').disabled = !editing || !view.state.canUndo;
    $('redo').disabled = !editing || !view.state.canRedo;
    $('delete').disabled = !editing || !control;
    $('tab-earlier').disabled = !editing || order <= 0;
    $('tab-later').disabled = !editing || order < 0 || order >= lastOrder;
    $('design-size').disabled = !view.previewing;
    $('grid').setAttribute('aria-pressed', String(view.showGrid));
  }

  function renderPalette() {
    const palette = $('palette');
    const classes = view.state.classes.join(' ');
    if (palette.dataset.classes !== classes) {
      palette.replaceChildren(...view.state.classes.map((className) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = className;
        button.id = `add-${className}`;
        button.addEventListener('click', () => addControl(className));
        return button;
      }));
      palette.dataset.classes = classes;
    }
    for (const button of palette.children)
      button.disabled = view.previewing;
  }

  function element(tagName, className, box) {
    const e = document.createElement(tagName);
    e.className = className;
    if (box)
      Object.assign(e.style, {left: `${box[0]}px`, top: `${box[1]}px`, width: `${box[2]}px`, height: `${box[3]}px`});
    return e;
  }

  // The selection with its handles, and a guide from each anchored edge to its container's edge.
  function drawSurface() {
    surface.classList.toggle('grid', view.showGrid);
    const control = selection();
    surface.setAttribute('aria-label', control ? `Form, ${describe(control)} selected` : 'Form');
    const parts = [];
    if (control) {
      const bounds = view.drag && view.drag.bounds ? view.drag.bounds : control.bounds;
      const box = boxInForm(control, bounds);
      parts.push(...guides(control, bounds, box));
      const selected = element('div', 'selection', box);
      selected.append(...HANDLES.map((handle) => {
        const e = element('div', `handle ${handle}`);
        e.dataset.handle = handle;
        return e;
      }));
      parts.push(selected);
    }
    surface.replaceChildren(...parts);
  }

  function guides(control, bounds, box) {
    const container = named(control.container);
    const [cw, ch] = clientSize(container);
    const origin = isForm(container) ? [0, 0] : boxInForm(container).slice(0, 2);
    const [x, y, w, h] = box;
    const middle = [x + w / 2, y + h / 2];
    const distances = edgeDistances(bounds, [cw, ch]);
    const lines = [[origin[0], middle[1], x - origin[0], 0], [middle[0], origin[1], 0, y - origin[1]],
                   [x + w, middle[1], origin[0] + cw - x - w, 0], [middle[0], y + h, 0, origin[1] + ch - y - h]];
    return EDGES.flatMap((edge, i) => {
      if (!control.anchors.includes(edge))
        return [];
      const [gx, gy, gw, gh] = lines[i];
      const line = element('div', 'guide', [Math.min(gx, gx + gw), Math.min(gy, gy + gh), Math.abs(gw), Math.abs(gh)]);
      line.textContent = distances[i];
      return [line];
    });
  }

  // Left, top, right and bottom: the distances from the box's edges to its container's.
  const edgeDistances = ([x, y, w, h], [cw, ch]) => [x, y, cw - x - w, ch - y - h].map(roundForShow);
  const roundForShow = (n) => Math.round(n * 1000) / 1000;

  const describe = (c) => `${c.name}: ${c.className}, ${c.bounds.map(roundForShow).join(', ')}`;

  function renderAnchors() {
    const control = selection();
    $('anchors-of').textContent = control ? control.name : 'Select a control to anchor it.';
    for (const button of document.querySelectorAll('.anchor-edge')) {
      button.disabled = !control || view.previewing;
      button.setAttribute('aria-pressed', String(Boolean(control && control.anchors.includes(EDGES[button.dataset.bit]))));
    }
    const list = $('distances');
    list.replaceChildren();
    if (!control)
      return;
    const distances = edgeDistances(control.bounds, clientSize(named(control.container)));
    ['Left', 'Top', 'Right', 'Bottom'].forEach((side, i) => {
      const term = document.createElement('dt');
      term.textContent = side;
      const value = document.createElement('dd');
      value.id = `distance-${side.toLowerCase()}`;
      value.textContent = distances[i];
      list.append(term, value);
    });
  }

  // Menus, edited as text -------------------------------------------------------------------------

  function renderMenus() {
    const menus = view.state.components.filter((c) => MENU_CLASSES.includes(c.className)).map((c) => c.name);
    $('menus-section').hidden = !menus.length;
    if (!menus.includes(view.menu))
      chooseMenu(menus.length ? menus[0] : '');
    const choice = $('menu-choice');
    if (choice.dataset.menus !== menus.join(' ')) {
      choice.replaceChildren(...menus.map((name) => new Option(name, name)));
      choice.dataset.menus = menus.join(' ');
    }
    choice.value = view.menu;
    const field = $('menu-text');
    const draft = view.menuDraft && view.menuDraft.menu === view.menu ? view.menuDraft.text : null;
    const text = draft !== null ? draft : view.menu ? callJson('designer_menu_text', [view.menu]).text : '';
    if (field.value !== text)
      field.value = text;
    const error = view.menuError && view.menuError.menu === view.menu ? view.menuError.message : '';
    field.setAttribute('aria-invalid', String(Boolean(error)));
    $('menu-error').textContent = error;
    for (const control of [choice, field, $('menu-apply')])
      control.disabled = view.previewing;
  }

  function chooseMenu(name) {
    Object.assign(view, {menu: name, menuDraft: null, menuError: null});
  }

  // The whole text replaces the menu as one step of undo; a text the program refuses stays to be
  // mended, with the problem at its line.
  function applyMenuText() {
    const menu = view.menu;
    const text = $('menu-text').value;
    if (!menu || view.previewing)
      return;
    const result = callJson('designer_set_menu_text', [menu, text]);
    view.menuDraft = result.error ? {menu, text} : null;
    view.menuError = result.error ? {menu, message: result.error} : null;
    view.fieldError = null;
    refresh();
    say(result.error || `Applied the text of ${menu}.`);
  }

  // The property panel ---------------------------------------------------------------------------

  function renderProperties() {
    const component = selection() || form();
    const properties = callJson('designer_properties', [component.name]);
    const panel = $('properties');
    const heading = document.createElement('p');
    heading.className = 'note';
    heading.textContent = `${component.name}: ${component.className}`;
    const groups = [['Properties', properties.filter((p) => !p.isEvent)], ['Events', properties.filter((p) => p.isEvent)]];
    const fieldsets = groups.filter(([, list]) => list.length).map(([title, list]) => {
      const fieldset = document.createElement('fieldset');
      fieldset.disabled = view.previewing;
      const legend = document.createElement('legend');
      legend.textContent = title;
      fieldset.append(legend, ...list.map((p) => propertyRow(component, p)));
      return fieldset;
    });
    panel.replaceChildren(heading, ...fieldsets);
  }

  function propertyRow(component, property) {
    const id = `property-${property.name}`;
    const row = element('div', 'property');
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = property.name;
    const field = propertyField(property);
    field.id = id;
    field.dataset.property = property.name;
    field.dataset.original = property.value;
    field.title = property.rule;
    const rule = element('span', 'rule');
    rule.id = `${id}-rule`;
    rule.textContent = property.rule;
    const describedBy = [rule.id];
    row.append(label, field);
    const error = view.fieldError;
    if (error && error.component === component.name && error.property === property.name) {
      field.value = error.input;
      field.setAttribute('aria-invalid', 'true');
      const message = element('span', 'field-error');
      message.id = `${id}-error`;
      message.textContent = error.message;
      describedBy.unshift(message.id);
      row.append(message);
    }
    row.append(rule);
    field.setAttribute('aria-describedby', describedBy.join(' '));
    field.addEventListener('change', () => commitProperty(field));
    return row;
  }

  // A Boolean picks from its two words and an enumeration from its values, a list of strings takes
  // a line each as the text writes it, anything else is typed; an empty value leaves the property
  // out of the text.
  function propertyField(property) {
    const words = property.takes === 'Boolean' ? ['True', 'False'] : property.choices;
    if (words.length) {
      const select = document.createElement('select');
      select.append(new Option('(not written)', ''), ...words.map((word) => new Option(word, word)));
      // The description may write a value in any case.
      select.value = words.find((word) => word.toLowerCase() === property.value.toLowerCase()) || '';
      return select;
    }
    const field = document.createElement(property.takes === 'TextList' ? 'textarea' : 'input');
    if (field.tagName === 'INPUT') {
      field.type = 'text';
      field.autocomplete = 'off';
    } else {
      field.rows = 3;
    }
    field.spellcheck = false;
    field.value = property.value;
    field.placeholder = property.written ? '' : '(not written)';
    return field;
  }

  function commitProperty(field) {
    const component = selection() || form();
    const input = field.value;
    const error = view.fieldError;
    const retyped = error && error.property === field.dataset.property && error.input === input;
    if (input === field.dataset.original || retyped)
      return;
    const result = callJson('designer_set_property', [component.name, field.dataset.property, input]);
    view.fieldError = result.error ? {component: component.name, property: field.dataset.property, input, message: result.error} : null;
    refresh();
    say(result.error ? `${field.dataset.property}: ${result.error}` : '');
  }

  // Commands -----------------------------------------------------------------------------------

  async function openFile(file) {
    if (!file)
      return;
    const text = await file.text();
    const {problems} = callJson('designer_open', [text]);
    showProblems(file.name, problems);
    if (!problems.length) {
      view.fileName = file.name.replace(/\.form$/i, '');
      view.selected = '';
      view.previewing = false;
      view.fieldError = null;
      chooseMenu('');
    }
    refresh();
    say(problems.length ? `${file.name} has problems and was not opened.` : `Opened ${file.name}.`);
  }

  function showProblems(fileName, problems) {
    $('problems-section').hidden = !problems.length;
    $('problems-file').textContent = problems.length ? fileName : '';
    $('problems').replaceChildren(...problems.map(({line, column, text}) => {
      const item = document.createElement('li');
      const place = element('span', 'place');
      place.textContent = `Line ${line}, column ${column}`;
      item.append(place, `: ${text}`);
      return item;
    }));
  }

  function newForm() {
    callJson('designer_new');
    showProblems('', []);
    Object.assign(view, {fileName: '', selected: '', previewing: false, fieldError: null});
    chooseMenu('');
    refresh();
    say('A new form.');
  }

  function save() {
    const text = call('designer_save');
    const name = `${view.fileName || form().name}.form`;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    // The download has taken the text by the time the page is next idle.
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    refresh();
    say(`Saved ${name}.`);
  }

  function setBounds(control, bounds) {
    edit('designer_set_bounds', [control.name, ...bounds]);
  }

  function toggleAnchor(bit) {
    const control = selection();
    if (control)
      edit('designer_set_anchors', [control.name, bitsOf(control.anchors) ^ (1 << bit)]);
  }

  function addControl(className) {
    const current = selection();
    const container = current ? (current.holdsControls ? current : named(current.container)) : form();
    const result = edit('designer_add', [className, isForm(container) ? '' : container.name, ...freePlace(container, className)]);
    if (!result.error) {
      select(result.added);
      say(`Added ${result.added}.`);
    }
  }

  function removeSelected() {
    const control = selection();
    if (!control)
      return;
    const container = named(control.container);
    if (!edit('designer_remove', [control.name]).error)
      select(isForm(container) ? '' : container.name);
  }

  function moveInTabOrder(step) {
    const control = selection();
    if (control && control.tabOrder >= 0)
      edit('designer_set_tab_order', [control.name, control.tabOrder + step]);
  }

  function undo(redo) {
    if (!view.previewing)
      edit(redo ? 'designer_redo' : 'designer_undo');
  }

  function select(name) {
    if (name === view.selected)
      return;
    view.selected = name;
    view.fieldError = null;
    render();
    const control = selection();
    say(control ? describe(control) : `${form().name} selected.`);
  }

  // Preview: the host takes the size and the program places the controls for it.
  function preview(width, height) {
    view.previewing = true;
    showAt(Math.max(0, Math.round(width)), Math.max(0, Math.round(height)));
    render();
  }

  function typedSize() {
    return [$('preview-width').valueAsNumber, $('preview-height').valueAsNumber];
  }

  function previewTyped() {
    const [width, height] = typedSize();
    if (Number.isFinite(width) && Number.isFinite(height))
      preview(width, height);
    else
      say('Type a width and a height.');
  }

  function backToDesignSize() {
    view.previewing = false;
    refresh();
  }

  function makeDesignSize() {
    const [width, height] = typedSize();
    view.previewing = false;
    edit('designer_set_design_size', [width, height]);
  }

  // The pointer on the surface: a press selects, a drag moves the control or, on a handle, sizes it.

  const snap = (value, free) => free ? value : Math.round(value / GRID) * GRID;

  function pointerInForm(event) {
    const r = surface.getBoundingClientRect();
    return [event.clientX - r.left, event.clientY - r.top];
  }

  function onSurfaceDown(event) {
    if (event.button !== 0 || view.previewing)
      return;
    surface.focus({preventScroll: true});
    const handle = event.target.dataset.handle;
    const target = handle ? selection() : componentAt(...pointerInForm(event));
    select(isForm(target) ? '' : target.name);
    if (isForm(target))
      return;
    surface.setPointerCapture(event.pointerId);
    view.drag = {kind: handle || 'move', control: target, start: [event.clientX, event.clientY], bounds: null};
    event.preventDefault();
  }

  function onSurfaceMove(event) {
    const drag = view.drag;
    if (!drag || !drag.control)
      return;
    const dx = event.clientX - drag.start[0];
    const dy = event.clientY - drag.start[1];
    if (!drag.bounds && Math.hypot(dx, dy) < DRAG_START)
      return;
    drag.bounds = dragged(drag.kind, drag.control.bounds, dx, dy, event.altKey);
    drawSurface();
  }

  // The bounds after the pointer moved by dx, dy: the edges it carries go to the grid.
  function dragged(kind, [x, y, w, h], dx, dy, free) {
    if (kind === 'move')
      return [snap(x + dx, free), snap(y + dy, free), w, h];
    let [left, top, right, bottom] = [x, y, x + w, y + h];
    if (kind.includes('w'))
      left = Math.min(snap(left + dx, free), right - 1);
    if (kind.includes('e'))
      right = Math.max(snap(right + dx, free), left + 1);
    if (kind.includes('n'))
      top = Math.min(snap(top + dy, free), bottom - 1);
    if (kind.includes('s'))
      bottom = Math.max(snap(bottom + dy, free), top + 1);
    return [left, top, right - left, bottom - top];
  }

  function onSurfaceUp() {
    const drag = view.drag;
    view.drag = null;
    if (drag && drag.control && drag.bounds && drag.bounds.some((v, i) => v !== drag.control.bounds[i]))
      setBounds(drag.control, drag.bounds);
    else
      drawSurface();
  }

  // The corner grip: the form at another size while the pointer drags it.
  function onGripDown(event) {
    if (event.button !== 0)
      return;
    const grip = event.currentTarget;
    grip.setPointerCapture(event.pointerId);
    view.drag = {kind: 'grip', start: [event.clientX, event.clientY],
                 size: [host.clientWidth, host.clientHeight - titleHeight() - view.barHeight]};
    event.preventDefault();
  }

  function onGripMove(event) {
    const drag = view.drag;
    if (drag && drag.kind === 'grip')
      preview(drag.size[0] + event.clientX - drag.start[0], drag.size[1] + event.clientY - drag.start[1]);
  }

  // Keys ------------------------------------------------------------------------------------------

  const editsText = (e) => e.isContentEditable || e.tagName === 'TEXTAREA' ||
    (e.tagName === 'INPUT' && !['button', 'checkbox', 'file'].includes(e.type));

  // The keys pressed in the form while previewing are the program's; every other key is the page's.
  function onKeyDown(event) {
    if (host.contains(event.target)) {
      if (event.key === 'Escape')
        $('design-size').focus();
      return;
    }
    if (shortcut(event) || event.target !== surface || view.previewing)
      return;
    if (surfaceKey(event))
      event.preventDefault();
  }

  function shortcut(event) {
    const ctrl = event.ctrlKey || event.metaKey;
    const key = event.key.toLowerCase();
    let action = null;
    if (event.target.dataset.property && event.key === 'Enter' && (event.target.tagName !== 'TEXTAREA' || ctrl))
      action = () => commitProperty(event.target);
    else if (event.target.id === 'menu-text' && event.key === 'Enter' && ctrl)
      action = applyMenuText;
    else if (['preview-width', 'preview-height'].includes(event.target.id) && event.key === 'Enter')
      action = previewTyped;
    else if (ctrl && key === 's')
      action = save;
    else if (ctrl && key === 'o')
      action = () => $('open-file').click();
    else if (ctrl && !editsText(event.target) && (key === 'z' || key === 'y'))
      action = () => undo(key === 'y' || event.shiftKey);
    if (action) {
      event.preventDefault();
      action();
    }
    return Boolean(action);
  }

  const ARROWS = {ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1]};

  // Tab goes through the controls and then on out of the surface, as does Shift+Tab back from none.
  function surfaceKey(event) {
    const control = selection();
    if (event.key === 'Tab')
      return stepSelection(event.shiftKey ? -1 : 1);
    if (event.key === 'Escape' && control) {
      const container = named(control.container);
      select(isForm(container) ? '' : container.name);
      return true;
    }
    if ((event.key === 'Delete' || event.key === 'Backspace') && control) {
      removeSelected();
      return true;
    }
    const arrow = ARROWS[event.key];
    if (!arrow || !control)
      return false;
    const step = event.shiftKey ? GRID : 1;
    const [x, y, w, h] = control.bounds;
    const [dx, dy] = arrow.map((d) => d * step);
    setBounds(control, event.ctrlKey ? [x, y, Math.max(1, w + dx), Math.max(1, h + dy)] : [x + dx, y + dy, w, h]);
    return true;
  }

  function stepSelection(step) {
    const names = controls().map((c) => c.name);
    const next = (view.selected ? names.indexOf(view.selected) : step > 0 ? -1 : names.length) + step;
    if (!view.selected && step < 0)
      return false;
    if (next >= names.length) {
      select('');
      return false;
    }
    select(next < 0 ? '' : names[next]);
    return true;
  }

  // Start ------------------------------------------------------------------------------------------

  function wire() {
    $('new').addEventListener('click', newForm);
    $('open').addEventListener('click', () => $('open-file').click());
    $('open-file').addEventListener('change', (event) => {
      openFile(event.target.files[0]);
      event.target.value = '';
    });
    $('save').addEventListener('click', save);
    $('undo').addEventListener('click', () => undo(false));
    $('redo').addEventListener('click', () => undo(true));
    $('delete').addEventListener('click', removeSelected);
    $('tab-earlier').addEventListener('click', () => moveInTabOrder(-1));
    $('tab-later').addEventListener('click', () => moveInTabOrder(1));
    $('grid').addEventListener('click', () => {
      view.showGrid = !view.showGrid;
      render();
    });
    $('preview').addEventListener('click', previewTyped);
    $('design-size').addEventListener('click', backToDesignSize);
    $('make-design-size').addEventListener('click', makeDesignSize);
    for (const button of document.querySelectorAll('.anchor-edge'))
      button.addEventListener('click', () => toggleAnchor(Number(button.dataset.bit)));
    $('properties').addEventListener('submit', (event) => event.preventDefault());
    $('menu-choice').addEventListener('change', (event) => {
      chooseMenu(event.target.value);
      render();
    });
    $('menu-text').addEventListener('input', (event) => {
      view.menuDraft = {menu: view.menu, text: event.target.value};
    });
    $('menu-apply').addEventListener('click', applyMenuText);

    surface.addEventListener('pointerdown', onSurfaceDown);
    surface.addEventListener('pointermove', onSurfaceMove);
    surface.addEventListener('pointerup', onSurfaceUp);
    surface.addEventListener('pointercancel', onSurfaceUp);
    const grip = $('grip');
    grip.addEventListener('pointerdown', onGripDown);
    grip.addEventListener('pointermove', onGripMove);
    const endGrip = () => { view.drag = null; };
    grip.addEventListener('pointerup', endGrip);
    grip.addEventListener('pointercancel', endGrip);

    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('dragover', (event) => {
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    });
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      openFile(event.dataTransfer.files[0]);
    });
  }

  // The program shows its first form in the host once it runs; the page waits for that.
  function whenFormShown() {
    return new Promise((resolve) => {
      const check = () => host.querySelector('.anchor-form.shown') ? resolve() : requestAnimationFrame(check);
      check();
    });
  }

  Module.onRuntimeInitialized = () => whenFormShown().then(() => {
    wire();
    refresh();
    document.body.removeAttribute('aria-busy');
    document.body.dataset.ready = 'true';
  });
})();
