// Installs the page for play without a network: registers the service
// worker (sw.js, written by the build) once the page has loaded, so that
// keeping the site's files never holds up the game's start.
export function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    const register = () => {
        // Where it cannot (an address that is not a secure context), the
        // page simply plays online only.
        navigator.serviceWorker.register('sw.js').catch(() => {});
    };
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register, { once: true });
}
