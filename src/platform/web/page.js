// The page side of the web platform: the forms' elements, the queue of what the user and the page
// do, and the error box. The program reaches it as Module.page; everything the user does waits in
// the queue until the program's loop takes it, so a modal box holds it back.
Module.page = (() => {
  const kResize = 1, kClose = 2, kTab = 3, kClick = 4, kQuit = 5, kChange = 6;
  const queue = [];
  let wake = null;
  let box = null;
  let nextId = 1;
  const forms = new Map();
  const elements = new Map();

  function post(event) {
    queue.push(event);
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  function shownForms() {
    return [...forms.entries()].filter(([, form]) => form.shown).map(([id]) => id);
  }

  function clientSize(form) {
    return [form.client.clientWidth, form.client.clientHeight];
  }

  // The controls' boxes are their bounds; CSS places nothing by itself.
  const style = document.createElement('style');
  style.textContent = `
    html, body { margin: 0; height: 100%; overflow: hidden; }
    .anchor-form { position: fixed; inset: 0; display: none; flex-direction: column; background: #f0f0f0;
                   font: 13px system-ui, sans-serif; }
    .anchor-form.shown { display: flex; }
    .anchor-title { flex: none; height: 30px; line-height: 30px; padding: 0 10px; overflow: hidden;
                    white-space: nowrap; background: #fff; border-bottom: 1px solid #ccc; }
    .anchor-client { flex: auto; position: relative; overflow: hidden; }
    .anchor-client > * { position: absolute; box-sizing: border-box; margin: 0; font: inherit; }
    .anchor-client > textarea { resize: none; white-space: pre; overflow: auto; }
    .anchor-box { position: fixed; inset: 0; display: flex; align-items: center; justify-content: center;
                  background: rgba(0, 0, 0, 0.2); font: 13px system-ui, sans-serif; }
    .anchor-box > div { min-width: 240px; max-width: 80%; background: #fff; border: 1px solid #888;
                        padding: 16px; box-shadow: 0 4px 16px rgba(0, 0, 0, 0.3); }
    .anchor-box p { margin: 8px 0 16px; white-space: pre-wrap; overflow-wrap: anywhere; }
    .anchor-box button { display: block; margin-left: auto; min-width: 80px; }`;
  document.head.appendChild(style);

  window.addEventListener('resize', () => {
    for (const id of shownForms()) {
      const [width, height] = clientSize(forms.get(id));
      post({kind: kResize, form: id, a: width, b: height});
    }
  });
  // The browser's own Tab would leave the page after the last control; the form moves the focus.
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || box)
      return;
    event.preventDefault();
    const shown = shownForms();
    if (shown.length)
      post({kind: kTab, form: shown[shown.length - 1], a: event.shiftKey ? 1 : 0});
  }, true);
  window.addEventListener('pagehide', () => {
    for (const id of shownForms())
      post({kind: kClose, form: id});
  });

  function showBox(title, text) {
    return new Promise((resolve) => {
      const overlay = document.createElement('div');
      overlay.className = 'anchor-box';
      const dialog = document.createElement('div');
      dialog.setAttribute('role', 'alertdialog');
      dialog.setAttribute('aria-modal', 'true');
      const heading = document.createElement('h2');
      heading.id = 'anchor-box-title';
      heading.textContent = title;
      heading.style.cssText = 'margin: 0; font-size: 15px;';
      const message = document.createElement('p');
      message.id = 'anchor-box-message';
      message.textContent = text;
      const ok = document.createElement('button');
      ok.type = 'button';
      ok.textContent = 'OK';
      dialog.setAttribute('aria-labelledby', heading.id);
      dialog.setAttribute('aria-describedby', message.id);
      dialog.append(heading, message, ok);
      overlay.append(dialog);
      // Nothing behind the box takes the mouse, the keyboard or the accessibility tree's focus.
      for (const form of forms.values())
        form.root.inert = true;
      const previous = document.activeElement;
      const close = () => {
        overlay.remove();
        for (const form of forms.values())
          form.root.inert = false;
        box = null;
        if (previous && previous !== document.body)
          previous.focus({preventScroll: true});
        resolve();
      };
      ok.addEventListener('click', close);
      overlay.addEventListener('keydown', (event) => {
        if (event.key === 'Escape')
          close();
        else if (event.key === 'Tab')
          event.preventDefault();
      });
      box = overlay;
      document.body.append(overlay);
      ok.focus({preventScroll: true});
    });
  }

  const kinds = ['textarea', 'input', 'button'];
  return {
    createForm() {
      const root = document.createElement('div');
      root.className = 'anchor-form';
      const title = document.createElement('div');
      title.className = 'anchor-title';
      title.setAttribute('aria-hidden', 'true');
      const client = document.createElement('div');
      client.className = 'anchor-client';
      root.append(title, client);
      document.body.append(root);
      const id = nextId++;
      forms.set(id, {root, title, client, shown: false});
      return id;
    },
    destroyForm(id) {
      forms.get(id).root.remove();
      forms.delete(id);
    },
    setCaption(id, text) {
      forms.get(id).title.textContent = text;
      document.title = text;
    },
    show(id) {
      const form = forms.get(id);
      form.shown = true;
      form.root.classList.add('shown');
    },
    hide(id) {
      const form = forms.get(id);
      form.shown = false;
      form.root.classList.remove('shown');
    },
    clientSize(id) {
      return clientSize(forms.get(id));
    },
    createControl(formId, kind) {
      const element = document.createElement(kinds[kind]);
      if (kind === 0) {
        element.wrap = 'off';
        element.spellcheck = false;
      } else if (kind === 1) {
        element.type = 'text';
        element.spellcheck = false;
      } else {
        element.type = 'button';
      }
      // Not a tab stop of the browser: the form's own order drives Tab.
      element.tabIndex = -1;
      const id = nextId++;
      if (kind === 2)
        element.addEventListener('click', () => post({kind: kClick, form: formId, a: id}));
      else // 'input' follows the user's edits only, not a value the program sets
        element.addEventListener('input', () => post({kind: kChange, form: formId, a: id}));
      forms.get(formId).client.append(element);
      elements.set(id, element);
      return id;
    },
    destroyControl(id) {
      const element = elements.get(id);
      if (element)
        element.remove();
      elements.delete(id);
    },
    setBounds(id, left, top, width, height) {
      const s = elements.get(id).style;
      s.left = left + 'px';
      s.top = top + 'px';
      s.width = width + 'px';
      s.height = height + 'px';
    },
    setText(id, text) {
      const element = elements.get(id);
      if (element.tagName === 'BUTTON')
        element.textContent = text;
      else
        element.value = text;
    },
    text(id) {
      const element = elements.get(id);
      return element.tagName === 'BUTTON' ? element.textContent : element.value;
    },
    focus(id) {
      elements.get(id).focus({preventScroll: true});
    },
    focused(id) {
      return document.activeElement === elements.get(id);
    },
    postQuit() {
      post({kind: kQuit, form: 0});
    },
    take() {
      return queue.shift() || null;
    },
    async next() {
      if (!queue.length)
        await new Promise((resolve) => { wake = resolve; });
    },
    messageBox: showBox,
  };
})();
