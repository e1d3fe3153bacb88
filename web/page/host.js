// The host's own dialogs in the page, for web/web_services.cpp: the simulated rewarded video, the
// exit question and, since a tab cannot close itself, the end card after "Quit". They are drawn
// over the game's canvas at its scale, like the game's popups (cream panel in a wood frame, red
// leaves, green stays). The game decides: the page only shows what it is told and reports the
// player's choice (Module._island_host_dialog_closed, Module._island_host_quit). The page's own
// word to the player is here too: a notice over the game that it plays on under, and the card
// that stands for the game while another tab of it owns the saved game (web/page/store.js).
(function () {
    "use strict";

    const kDesign = { width: 1024, height: 768 };
    const words = window.islandWords;
    let layer = null; // the dim backdrop and the stage while a dialog or the end card shows
    let bar = null;
    let secondsLeft = null;
    let videoSeconds = 0;
    // A notice goes when tapped or after this long.
    const kNoticeMs = 8000;
    // What the dialogs say of the progress: the store says whether this browser keeps it.
    const savedWords = (kept) => (!window.islandStore || islandStore.keeps() ? kept : words.notSaved);

    function element(tag, className, text) {
        const e = document.createElement(tag);
        if (className) e.className = className;
        if (text) e.textContent = text;
        return e;
    }

    function button(name, caption, colour, action) {
        const b = element("button", "island-host-button island-host-" + colour, caption);
        b.type = "button";
        b.dataset.name = name;
        b.addEventListener("click", action);
        return b;
    }

    function canvas() {
        return (window.Module && Module.canvas) || document.querySelector("canvas");
    }

    // The stage is the 1024 x 768 design frame laid over the canvas wherever the page puts it.
    function fitStage() {
        if (!layer) return;
        const stage = layer.querySelector(".island-host-stage");
        const c = canvas();
        const box = c ? c.getBoundingClientRect() : { left: 0, top: 0, width: innerWidth, height: innerHeight };
        stage.style.left = box.left + "px";
        stage.style.top = box.top + "px";
        stage.style.transform = "scale(" + box.width / kDesign.width + "," + box.height / kDesign.height + ")";
    }

    // Shows a panel built after remove(): the one shown before is gone.
    function open(kind, content) {
        layer = element("div", "island-host-layer island-host-" + kind);
        layer.dataset.dialog = kind;
        const stage = element("div", "island-host-stage");
        stage.appendChild(content);
        layer.appendChild(stage);
        document.body.appendChild(layer);
        fitStage();
    }

    function remove() {
        if (layer) layer.remove();
        layer = bar = secondsLeft = null;
    }

    function panel(title, subtitle) {
        remove();
        const p = element("div", "island-host-panel");
        p.setAttribute("role", "dialog");
        p.setAttribute("aria-modal", "true");
        p.setAttribute("aria-label", title);
        p.appendChild(element("h2", "island-host-title", title));
        p.appendChild(element("p", "island-host-subtitle", subtitle));
        return p;
    }

    const dialogClosed = () => Module._island_host_dialog_closed();

    // The "video": a small looping scene of the island with the time left and a bar.
    function videoScreen() {
        const screen = element("div", "island-host-screen");
        screen.setAttribute("aria-hidden", "true");
        ["sun", "sea", "island", "palm", "coin"].forEach((part) => screen.appendChild(element("div", "island-host-" + part)));
        secondsLeft = element("div", "island-host-seconds");
        screen.appendChild(secondsLeft);
        return screen;
    }

    const api = {
        // The bytes of the game's label face, for the dialogs' text.
        useFont(bytes) {
            const face = new FontFace("island-host-display", bytes);
            face.load().then(
                () => document.fonts.add(face),
                () => console.warn("island: the dialogs' font did not load; they use the page's own")
            );
        },
        showVideo(seconds) {
            videoSeconds = seconds;
            const p = panel(words.videoTitle, words.videoHint);
            p.appendChild(videoScreen());
            const track = element("div", "island-host-track");
            bar = element("div", "island-host-bar");
            bar.dataset.name = "Host_Video_Progress";
            track.appendChild(bar);
            p.appendChild(track);
            p.appendChild(button("Host_Video_Close", words.videoClose, "red", dialogClosed));
            open("video", p);
            api.videoProgress(0);
        },
        videoProgress(fraction) {
            if (!bar) return;
            const f = Math.min(1, Math.max(0, fraction));
            bar.style.width = f * 100 + "%";
            secondsLeft.textContent = String(Math.max(0, Math.ceil(videoSeconds * (1 - f) - 1e-6)));
        },
        showExit() {
            const p = panel(words.exitTitle, savedWords(words.exitSaved));
            const choices = element("div", "island-host-choices");
            choices.appendChild(button("Host_Exit_Yes", words.exitQuit, "red", () => Module._island_host_quit()));
            choices.appendChild(button("Host_Exit_No", words.exitStay, "green", dialogClosed));
            p.appendChild(choices);
            open("exit", p);
            // Staying is the safe answer, so Enter stays.
            choices.lastChild.focus({ preventScroll: true });
        },
        showEndCard() {
            const p = panel(words.endTitle, savedWords(words.endSaved));
            p.classList.add("island-host-end");
            p.appendChild(button("Host_Play_Again", words.endPlayAgain, "green", () => location.reload()));
            open("end", p);
            p.querySelector("button").focus({ preventScroll: true });
        },
        close() {
            if (layer && layer.dataset.dialog !== "end" && layer.dataset.dialog !== "elsewhere") remove();
        },
        // While another tab owns the saved game, this one shows so in place of the game.
        showElsewhere() {
            open("elsewhere", panel(words.elsewhereTitle, words.elsewhereHint));
            layer.classList.add("island-host-end");
        },
        hideElsewhere() {
            if (layer && layer.dataset.dialog === "elsewhere") remove();
        },
        // A word to the player at the top of the screen; the game plays on under it.
        notice(text) {
            const n = element("div", "island-host-notice", text);
            n.setAttribute("role", "status");
            const gone = () => n.remove();
            n.addEventListener("pointerup", gone);
            setTimeout(gone, kNoticeMs);
            document.body.appendChild(n);
        },
        // Which dialog shows ("video", "exit", "end", "elsewhere") or null, and the notices'
        // words, for tests.
        showing: () => (layer ? layer.dataset.dialog : null),
        notices: () => [...document.querySelectorAll(".island-host-notice")].map((n) => n.textContent),
    };

    // While a dialog shows, the back key answers it as Close or Stay, and never reaches the
    // game (its back key would act once the dialog is gone).
    function onKey(e) {
        if (!layer || !islandScreen.backKey(e)) return;
        e.preventDefault();
        e.stopImmediatePropagation();
        if (e.type === "keyup" && layer.dataset.dialog !== "end") dialogClosed();
    }
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("keyup", onKey, true);
    window.addEventListener("resize", fitStage);
    // A tab that waits for another shows its words again once the game has chosen its language.
    islandShowWords(() => {
        if (api.showing() === "elsewhere") api.showElsewhere();
    });

    window.islandHost = api;
})();
