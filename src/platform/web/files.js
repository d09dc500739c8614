// The page's side of the file dialogs, linked into a program only when it opens one: the file
// picker for opening, a download for a saved file. Files live in the program's in-memory file system.
mergeInto(LibraryManager.library, {
  // Opens the page's file picker; once the user has picked a file, writes its bytes into folder
  // and returns the length of its path, which page_copy_encoded then copies. -1: cancelled.
  page_wait_for_file__deps: ['$anchorPage', '$Asyncify', '$FS'],
  page_wait_for_file: function(accept, acceptLength, folder, folderLength) {
    return Asyncify.handleAsync(() => {
      anchorPage.applyBounds();
      anchorPage.finishTakeOver();
      const input = document.createElement('input');
      input.type = 'file';
      input.hidden = true;
      input.accept = anchorPage.decode(accept, acceptLength);
      const path = anchorPage.decode(folder, folderLength) + '/';
      return new Promise((resolve) => {
        // In the document until the picker closes: a detached input that nothing else holds may be
        // collected with its listeners while the picker is open, and the program would wait forever.
        document.body.append(input);
        const settle = (result) => {
          input.remove();
          resolve(result);
        };
        input.addEventListener('cancel', () => settle(-1));
        input.addEventListener('change', async () => {
          const file = input.files[0];
          if (!file)
            return settle(-1);
          FS.writeFile(path + file.name, new Uint8Array(await file.arrayBuffer()));
          anchorPage.encoded = new TextEncoder().encode(path + file.name);
          settle(anchorPage.encoded.length);
        });
        input.click();
      });
    });
  },
  // Offers the file at path as a download named as the file.
  page_offer_download__deps: ['$anchorPage', '$FS', '$PATH'],
  page_offer_download: function(path, pathLength) {
    const name = anchorPage.decode(path, pathLength);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([FS.readFile(name)]));
    link.download = PATH.basename(name);
    link.click();
    // The address is freed once the download has long read it.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  },
});
