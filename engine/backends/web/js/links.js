// The page side of engine::WebBrowser and of the share in engine::WebHostBridge.
const NekoLinks = {
  // A new tab without a way back into the game's page; false when the popup blocker kept it
  // closed. The host runs a tap's frame inside the page's input event (hosts/web/WebHost.h),
  // the user gesture every browser lets a page open a tab in.
  openTab(url) {
    const w = window.open(url, '_blank');
    if (!w) return false;
    w.opener = null;
    return true;
  },

  // Through the Web Share API where the browser has it (phones), else the share page in a new
  // tab. A share the player cancels is not retried as a page.
  share(text, pageUrl) {
    if (navigator.share) {
      console.log('share: web share ' + text);
      navigator.share({ text }).then(
        () => console.log('share: shared through the Web Share API'),
        (e) => console.log('share: the Web Share API did not share: ' + e.name));
      return;
    }
    console.log('share: ' + (this.openTab(pageUrl) ? 'opened ' : 'blocked ') + pageUrl);
  },
};

export default NekoLinks;
