// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/MainForm.h"

#include "core/Failure.h"
#include "notepad/FileDocumentStore.h"
#include "notepad/Printing.h"
#include "predict/UserModelFile.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace letrano::form {

namespace {

// What the program keeps of the user lies beside the settings file: "letrano.INI"
// keeps "letrano.MOTS" and "letrano.JOURNAL".
std::string besideSettings(const std::string& settingsPath, std::string_view extension) {
    // The suffix is matched exactly, capitals included. "/home/u/letrano.INI" with ".MOTS" gives
    // "/home/u/letrano.MOTS", while "/home/u/letrano.ini" keeps its whole name and gives
    // "/home/u/letrano.ini.MOTS".
    constexpr std::string_view kIni = ".INI";
    const std::string_view path = settingsPath;
    const std::string_view stem =
        path.ends_with(kIni) ? path.substr(0, path.size() - kIni.size()) : path;
    return std::string(stem) + std::string(extension);
}

} // namespace

// Stands for a desktop with nobody to answer: every question is cancelled.
struct MainForm::NoDesktop final : notepad::ConfirmationBox,
                                   notepad::FileDialogs,
                                   notepad::FontDialog,
                                   notepad::Printer,
                                   Shell,
                                   AboutBox {
    Answer ask(const std::string&) override { return Answer::Annuler; }
    // The other printer calls here do nothing; this one throws, so a handler that asks for the
    // orientation ends there and the event loop shows the text in the error box.
    Orientation orientation() override {
        throw Failure("Aucune imprimante par défaut sélectionnée");
    }
    void setOrientation(Orientation) override {}
    void beginDoc() override {}
    void setFont(int, const std::string&) override {}
    void textOut(int, int, std::string_view) override {}
    void endDoc() override {}
    void abort() override {}
    void openDocument(const std::string&) override {}
    void showModal() override {}
    std::optional<notepad::FontChoice> choose(const notepad::FontChoice&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseToOpen() override { return std::nullopt; }
    std::optional<std::string> chooseToSave() override { return std::nullopt; }
    // A real store held as a member, unlike the other ports, which are bases with stub answers.
    // The constructor below hands out a reference to it, so it must live as long as the form.
    notepad::FileDocumentStore files;
};

// Without a desktop, construction goes through three constructors: this one makes the stub, the
// next builds a Desktop of references to it, and the last sets up the members.
MainForm::MainForm(scan::MaskPictureLoader& masks)
    : MainForm(masks, std::make_unique<NoDesktop>()) {}

MainForm::MainForm(scan::MaskPictureLoader& masks, std::unique_ptr<NoDesktop> desktop)
    : MainForm(Desktop{masks, *desktop, *desktop, desktop->files, *desktop, *desktop, *desktop,
                       *desktop}) {
    // The members already hold references to the stub. Moving the unique_ptr changes its owner and
    // not the stub's address, so those references stay good for the life of the form.
    m_noDesktop = std::move(desktop);
}

// Members are built in the order the class declares them, whatever the order of this list. Several
// are handed references to others, m_documents among them, so a constructor must not use such a
// reference before its target is built.
MainForm::MainForm(const Desktop& desktop)
    : m_timers(m_clock), m_editor(m_notepad, *this), m_speed(m_timers),
      m_scanCycle(m_keyboard, m_options, m_timers, desktop.masks),
      m_alternation(m_keyboard, m_options, m_timers),
      m_browsing(m_notepad, m_editor, m_timers),
      m_words(m_keyboard, m_options, m_notepad, m_editor),
      m_letters(m_keyboard, m_options, m_words), m_adaptive(m_keyboard, m_options, m_words),
      m_voice(m_keyboard, m_options, m_notepad, m_editor, m_clock),
      m_stats(m_clock, m_notepad,
              [this] {
                  // Evaluated when the statistics ask and not here, so they get the speed and
                  // options in force at that moment.
                  return scan::WritingStats::InForce{m_speed.position(),
                                                     scan::optionsInForce(m_options)};
              }),
      m_sending(m_keyboard, m_options, m_notepad, m_documents, m_voice, m_words),
      m_phrases(m_keyboard, m_options, m_notepad, m_editor, m_documents, m_voice, m_stats),
      m_switchPress(m_keyboard, m_options, m_editor, *this, m_browsing, m_words, m_voice,
                    m_stats, m_sending, m_phrases),
      m_gestures(m_keyboard, m_options, m_notepad, m_editor, m_words),
      m_switches(m_options, m_clock, m_scanCycle, m_browsing, m_switchPress, m_gestures,
                 m_voice, m_stats),
      m_documents(m_notepad, desktop.confirm, desktop.dialogs, desktop.files),
      m_fonts(desktop.fontDialog), m_journal(m_notepad, m_documents), m_printer(desktop.printer), m_shell(desktop.shell),
      m_about(desktop.about) {
    // Set in the body, once the members are built, because Memo1Change uses m_documents and
    // m_words.
    m_notepad.setChangeHandler([this] { Memo1Change(); });
}

// Defined here and not in the header because deleting m_noDesktop needs the full definition of
// NoDesktop, which this file alone has.
MainForm::~MainForm() = default;

void MainForm::FormCreate(const settings::Settings& stored,
                          std::optional<std::string> settingsPath) {
    // Comes first because dataPath builds the names of the model, record and phrases files below
    // from it, unless a data folder is set.
    m_settingsPath = std::move(settingsPath);
    // Only the ticks change: the mask stays shown and "Double-Clic = effacer" stays
    // as designed whatever they say.
    m_options.cacheClavier = stored.coche1;
    m_options.reinitialiser = stored.coche2;
    m_options.activerDoubleClic = stored.coche3;
    m_options.alternance = stored.coche4;
    m_options.predictWords = stored.predictionMots;
    // A stored 0 or a negative number becomes 1, and a number above kMaxWords becomes kMaxWords,
    // so a settings file edited by hand can't put the count out of range.
    m_options.wordCount = std::clamp(stored.nombreMots, 1, scan::kMaxWords);
    m_options.contacteur = scan::SwitchSettings{stored.contacteurClavier, stored.tempsAcceptation,
                                                stored.antiRebond, stored.attentePremier,
                                                stored.pasAPas, stored.pauseTours}
                               .clamped();
    if (stored.clavierFrequence)
        Clavierparfrquence1Click();
    if (stored.lettresProbables)
        Lettresprobables1Click();
    // Stored even when the keyboard by frequency is off: the tick is kept for later, and
    // attachCharModel asks for both options before it reads the model for the keys.
    m_options.adaptiveKeyboard = stored.clavierAdaptatif;
    m_voice.setOptions(stored.balayageAuditif, stored.echoVocal);
    // The handler flips the option, so it is called just when the stored value differs. With the
    // option on and false stored, one call turns it off and detaches the sink; with equal values a
    // call would undo the setting.
    if (stored.statistiques != m_options.keepStatistics)
        Tenirdesstatistiques1Click();
    m_words.useModelFile(dataPath(".MOTS"));
    m_sending.setOptions(stored.ecrireAilleurs, stored.envoyerAvecEntree);
    m_sending.useRecord(dataPath(".ENVOIS"));
    m_phrases.setOptions(stored.phrases, stored.direPhrases);
    m_phrases.usePath(dataPath(".PHRASES"));
    // A font name missing from the settings leaves the current one in place.
    if (stored.police)
        m_fonts.setMemoName(*stored.police);
    if (stored.clavier)
        m_fonts.setKeyboardName(*stored.clavier);
    m_fonts.setMemoSize(stored.taille);
    m_speed.setPosition(stored.vitesse);
    m_look = look::storedLook(stored.echelle, stored.adapterFenetre, stored.couleurs);
}

// When lookAfter has no look to give for `item`, the result is false and m_look stays as it was.
bool MainForm::chooseLook(std::string_view item) {
    const std::optional<look::Look> after = look::lookAfter(m_look, item);
    if (!after)
        return false;
    m_look = *after;
    return true;
}

std::optional<std::string> MainForm::journalPath() const { return dataPath(".JOURNAL"); }

// The data folder wins over the settings file. With the folder "/data", ".MOTS" gives
// "/data/letrano.MOTS" whatever the settings file is called; without it, "/home/u/autre.INI" gives
// "/home/u/autre.MOTS". With neither there is no path.
std::optional<std::string> MainForm::dataPath(std::string_view extension) const {
    if (m_dataFolder)
        return *m_dataFolder + "/letrano" + std::string(extension);
    if (m_settingsPath)
        return besideSettings(*m_settingsPath, extension);
    return std::nullopt;
}

// The reverse of FormCreate: a setting added there must be added here too, or its value is lost
// the next time the settings are written.
settings::Settings MainForm::currentSettings() const {
    settings::Settings values;
    values.coche1 = m_options.cacheClavier;
    values.coche2 = m_options.reinitialiser;
    values.coche3 = m_options.activerDoubleClic;
    values.coche4 = m_options.alternance;
    values.police = m_fonts.memo().name;
    values.clavier = m_fonts.keyboard();
    values.taille = m_fonts.memo().size;
    values.vitesse = m_speed.position();
    values.predictionMots = m_options.predictWords;
    values.nombreMots = m_options.wordCount;
    values.clavierFrequence = m_options.frequencyKeyboard;
    values.balayageAuditif = m_options.auditoryScanning;
    values.echoVocal = m_options.voiceEcho;
    values.statistiques = m_options.keepStatistics;
    values.lettresProbables = m_options.probableLetters;
    values.clavierAdaptatif = m_options.adaptiveKeyboard;
    values.ecrireAilleurs = m_options.sendElsewhere;
    values.envoyerAvecEntree = m_options.sendWithReturn;
    values.phrases = m_options.phrases;
    values.direPhrases = m_options.sayPhrases;
    // FormCreate and setSwitchSettings clamp these values before storing them, so an out-of-range
    // number read from the file is written back as its clamped value.
    const scan::SwitchSettings& contacteur = m_options.contacteur;
    values.contacteurClavier = contacteur.keyboardSwitch;
    values.tempsAcceptation = contacteur.acceptanceMs;
    values.antiRebond = contacteur.debounceMs;
    values.attentePremier = contacteur.firstItemWaitMs;
    values.pasAPas = contacteur.stepScanning;
    values.pauseTours = contacteur.pauseAfterRounds;
    values.echelle = m_look.scale;
    values.adapterFenetre = m_look.fitWindow;
    values.couleurs = m_look.schemeName();
    return values;
}

void MainForm::FormClose() {
    m_stats.close();
    if (m_settingsPath)
        settings::writeSettings(*m_settingsPath, currentSettings());
    // Set before the model is saved, so that a failure to save it, which leaves this method as an
    // exception, still finds the form ended.
    m_ended = true;
    m_words.saveModel();
}

// Ends the program without asking about the text. The journal is therefore flushed and not
// discarded as in FormCloseQuery, which leaves the text to be given back at a later start.
void MainForm::terminate() {
    m_journal.flush();
    m_stats.close();
    // Nobody is there to read an error box now.
    try {
        if (m_settingsPath)
            settings::writeSettings(*m_settingsPath, currentSettings());
    } catch (const Failure&) {
    }
    // A separate try block, so that settings that can't be written don't keep the learnt words
    // from being saved.
    try {
        m_words.saveModel();
    } catch (const Failure&) {
    }
}

// False means the user kept the document open, and nothing has been closed or saved then. Unlike
// FormClose, this way out writes no settings.
bool MainForm::Quitter1Click() {
    if (!FormCloseQuery())
        return false;
    m_stats.close();
    m_ended = true;
    m_words.saveModel();
    return true;
}

bool MainForm::FormCloseQuery() {
    if (!m_documents.FormCloseQuery())
        return false;
    // Reached once the documents agree to close. A cancelled close returns earlier and keeps the
    // journal, since the text is still being written.
    m_journal.discard();
    return true;
}

void MainForm::journalFailed(const std::string& cause) {
    // Cleared so that the next change of the text doesn't wipe this notice: Memo1Change removes
    // the notice in the title while this flag is set.
    m_givenBackNotice = false;
    m_journalNotice = "texte non mis à l'abri d'un arrêt imprévu : " + cause;
    m_documents.setNotice(m_journalNotice);
}

void MainForm::statisticsTrouble(const std::string& notice) {
    m_givenBackNotice = false;
    m_documents.setNotice(notice);
}

void MainForm::journalCaughtUp() {
    // Unless a save or another word took its place already.
    if (!m_journalNotice.empty() && m_documents.caption().ends_with(" - " + m_journalNotice))
        m_documents.setNotice({});
    // Forgotten even when another notice has replaced it in the title, so that a later call
    // doesn't look for an old failure.
    m_journalNotice.clear();
}

namespace {

std::string fileNameOf(const std::string& path) {
    // "/home/u/a.txt" gives "a.txt", and a path without a slash is returned whole. A path that
    // ends in a slash gives an empty name.
    const std::size_t cut = path.find_last_of('/');
    return path.substr(cut == std::string::npos ? 0 : cut + 1);
}

// What a start must say of journals it could not give back, or nothing.
std::string journalTrouble(const recovery::JournalFile::Found& found) {
    // The first case that applies is the one told: a journal that couldn't be opened, then a link
    // in its place, then an unreadable one. A journal read in part has a state, so it passes the
    // last test and giveBack words it itself.
    if (!found.unopened.empty())
        return "texte d'un arrêt imprévu impossible à lire : " + fileNameOf(found.unopened) +
               " (" + found.unopenedCause + ")";
    if (!found.linkSetAsideAs.empty())
        return "lien trouvé à la place du texte d'un arrêt imprévu, gardé dans " +
               fileNameOf(found.linkSetAsideAs);
    if (!found.reading.state && !found.setAsideAs.empty())
        return "texte d'un arrêt imprévu illisible, gardé dans " + fileNameOf(found.setAsideAs);
    return {};
}

} // namespace

// Returns the length of the text given back, which is 0 both when there was no state and when the
// text was empty. It must run after FormShow, which clears the notepad and resets the title.
std::size_t MainForm::giveBack(const recovery::JournalFile::Found& found) {
    const std::optional<recovery::NotepadState>& state = found.reading.state;
    if (state) {
        m_notepad.setText(state->text);
        m_notepad.setSelStart(static_cast<notepad::Offset>(state->selStart));
        if (state->selLength > 0)
            m_notepad.setSelLength(static_cast<notepad::Offset>(state->selLength));
        m_documents.SetDocumentTitle(state->path);
        // Set after the text, because Memo1Change marks the notepad modified whenever its text
        // isn't empty. A saved document given back unmodified would otherwise count as changed.
        m_notepad.setModified(state->modified);
    }
    // A journal still there to be read, or a link in its place, is said until the next
    // title: typing does not hide it.
    const std::string trouble = journalTrouble(found);
    if (!trouble.empty()) {
        m_documents.setNotice(trouble);
    } else if (state) {
        m_documents.setNotice(found.setAsideAs.empty()
                                  ? "Texte retrouvé après un arrêt imprévu"
                                  : "Texte retrouvé en partie après un arrêt imprévu");
        // Raised after setText, since a change of the text while it is up makes Memo1Change remove
        // the notice.
        m_givenBackNotice = true;
    }
    if (!state)
        return 0;
    // The journal starts again from the text given back, without what was cut short.
    m_journal.afterEvent();
    return state->text.size();
}

void MainForm::FormShow() {
    m_documents.SetDocumentTitle(notepad::Documents::kUntitled);
    m_notepad.clear();
    m_notepad.setModified(false);
    m_fonts.showBoxes();
    m_keyboard.caseMode = scan::CaseMode::Lower;
    m_timers.timer4.setEnabled(false);
    m_editor.setInsertMode(false);
    // From here on attachCharModel may put its notice in the title; set earlier, that notice could
    // be lost to the title set above.
    m_shown = true;
}

void MainForm::FormClick() { m_switchPress.FormClick(); }

void MainForm::Clavieradaptatif1Click() {
    // Greyed without "Clavier par fréquence": its tick waits for it, as it was.
    if (m_options.frequencyKeyboard)
        m_adaptive.Clavieradaptatif1Click();
}

void MainForm::FormDblClick() { m_gestures.FormDblClick(); }

void MainForm::Tenirdesstatistiques1Click() {
    m_options.keepStatistics = !m_options.keepStatistics;
    m_stats.useSink(m_options.keepStatistics ? m_statsSink : nullptr);
}

// The sink's address is kept, so it must outlive its use here. The call may come before or after
// FormCreate: the sink is remembered even with statistics off, and attached when the option is
// turned on.
void MainForm::useStatisticsSink(scan::SessionSink& sink) {
    m_statsSink = &sink;
    m_stats.useSink(m_options.keepStatistics ? m_statsSink : nullptr);
}

void MainForm::setSwitchSettings(const scan::SwitchSettings& settings) {
    // Stored before the scan cycle is told, because the cycle works from m_options and would
    // otherwise find the old values.
    m_options.contacteur = settings.clamped();
    m_scanCycle.switchSettingsChanged();
}

void MainForm::ComboBox1Change(int index) {
    // Both boxes hold the position: the upper-case one follows the user's pick.
    if (index < 0 || index >= scan::kScanCount)
        return;
    m_keyboard.position = index;
    FormClick();
}

void MainForm::ComboBox2Change(std::string_view text) {
    m_fonts.ComboBox2Change(text);
    m_keyboard.fuchsiaKey = 0;
}

void MainForm::ToolButton3Click() {
    notepad::printNotepad(m_notepad, m_fonts.memo(), m_printer);
}

void MainForm::Memo1Change() {
    // Emptying the notepad makes it unmodified, even if it held text before: typing "a" sets the
    // mark and deleting it clears the mark.
    m_notepad.setModified(!m_notepad.text().empty());
    // The word that a text was given back has been read once the user writes on.
    if (m_givenBackNotice) {
        m_givenBackNotice = false;
        m_documents.setNotice({});
    }
    m_words.textChanged();
}

void MainForm::Panel2MouseMove() {
    m_restZoneYellow = true;
    // A char, not "+": GCC 12 at -O3 warns wrongly on a one-character literal (GCC bug 105329).
    m_restZoneCaption = '+';
}

void MainForm::FormMouseMove() {
    m_restZoneYellow = false;
    m_restZoneCaption = "Placer ici le curseur souris";
}

// The order of the tests matters. Special buttons and open pages come first and return even when
// they ignore the press, so a hidden button's number doesn't fall through to the range tests
// further down.
void MainForm::KeyButtonPress(int button) {
    if (button == scan::kSendButton || button == scan::kToButton) {
        if (m_keyboard.sendKeysShown) {
            m_keyboard.pressButton(button);
            if (button == scan::kSendButton)
                m_sending.send();
            else
                m_sending.showDestinations();
        }
        return;
    }
    if (button == scan::kPhrasesButton) {
        if (m_keyboard.phrasesKeyShown) {
            m_keyboard.pressButton(button);
            m_phrases.open();
        }
        return;
    }
    // An open phrase page takes over the character keys. A key without an entry does nothing, and
    // doesn't type its character either. If the destinations were up as well, the phrase page
    // would get the press.
    if (m_keyboard.phrasePage.up && button >= 1 && button <= scan::kCharacterKeyCount) {
        if (const int entry = m_keyboard.phrasePage.entryOf(button); entry != scan::kNoPosition) {
            m_keyboard.pressButton(button);
            m_phrases.pagePressed(entry);
        }
        return;
    }
    if (m_keyboard.destinations.up && button >= 1 && button <= scan::kCharacterKeyCount) {
        m_keyboard.pressButton(button);
        m_sending.pagePressed(button);
        return;
    }
    if (button == scan::kReadButton) {
        if (m_keyboard.readKeyShown) {
            m_keyboard.pressButton(button);
            Lireletexte1Click();
        }
        return;
    }
    if (button >= scan::kLettersButton) {
        // The letters' selector and letters take a press only while they show something.
        const auto shown = static_cast<int>(m_keyboard.letters.letters.size());
        // With three letters shown, kFirstLetterButton to kFirstLetterButton + 2 take a press and
        // kFirstLetterButton + 3 doesn't.
        if (m_options.probableLetters && shown > 0 && button < scan::kFirstLetterButton + shown)
            m_keyboard.pressButton(button);
        return;
    }
    if (button >= scan::kWordsButton) {
        // The strip's selector and words take a press only while they show something.
        const auto shown = static_cast<int>(m_keyboard.strip.words.size());
        if (m_options.predictWords && shown > 0 && button < scan::kFirstWordButton + shown)
            m_keyboard.pressButton(button);
        return;
    }
    if (button < 1 || button > scan::kButtonCount)
        return;
    // Buttons handled above have returned by now, so the mask blocks just the ordinary ones it
    // covers.
    if (m_keyboard.maskShown() && scan::maskCovers(button))
        return;
    m_keyboard.pressButton(button);
    if (button == scan::kBrowseButton)
        SpeedButton59Click();
}

// `index` counts from zero, as TimerSchedule passes it to its callback: 0 is Timer1 and 3 is
// Timer4. The list of timers given to the schedule must keep this order, or the wrong handler
// runs.
void MainForm::fireTimer(std::size_t index) {
    switch (index) {
    case 0:
        Timer1Timer();
        break;
    case 1:
        Timer2Timer();
        break;
    case 2:
        Timer3Timer();
        break;
    case 3:
        Timer4Timer();
        break;
    default:
        break;
    }
}

void MainForm::afterEvent() {
    // Comes first so that the steps below see the caret where the queued keys leave it.
    deliverKeyPresses();
    attachCharModel();
    m_words.afterEvent();
    // Before the letters, which weigh their steps against the keys as laid out.
    m_adaptive.afterEvent();
    m_letters.afterEvent();
    m_sending.afterEvent();
    m_voice.afterEvent();
    m_stats.afterEvent();
    // After the steps above, so that the journal records the notepad as they leave it.
    m_journal.afterEvent();
    keepWhatIsLearnt();
}

void MainForm::attachCharModel() {
    // A program told of no model file keeps the one it was given, if any.
    if (!m_charModelFile.given())
        return;
    // Read as the settings are applied, the model spares the start the lexicon's letters.
    const bool forLetters = m_options.probableLetters;
    const bool forKeys = m_options.adaptiveKeyboard && m_options.frequencyKeyboard;
    std::optional<std::string> failure;
    const predict::CharModel* model = m_charModelFile.model(forLetters || forKeys, failure);
    // With the letters option off the words are given no model, while the adaptive keyboard below
    // keeps the one it has.
    m_words.useCharModel(forLetters ? model : nullptr);
    // Once read, the keyboard keeps it for the next time its option acts.
    if (model)
        m_adaptive.useCharModel(model);
    // When both options want the model, the notice speaks of the letters. It is held in
    // m_charModelNotice until the window has been shown.
    if (failure)
        m_charModelNotice =
            (forLetters ? "modèle de lettres non lu : " : "clavier adaptatif impossible : ") +
            *failure;
    // Before the window shows, its title is set again: the word waits for it.
    if (m_shown && !m_charModelNotice.empty())
        m_documents.addNotice(std::exchange(m_charModelNotice, {}));
}

void MainForm::keepWhatIsLearnt() {
    // At most a minute of what the program learns is lost when it ends uncleanly.
    constexpr std::int64_t kKeepEveryMs = 60 * 1000;
    const unsigned edits = m_notepad.editCount();
    // Both conditions must hold: a text edited since the last save, and a minute gone by. After a
    // save at 0 s, an edit at 10 s is kept at the first event from 60 s on; without edits nothing
    // is written.
    if (edits == m_editsKept || m_clock.now() - m_keptAt < kKeepEveryMs)
        return;
    // Noted before the saves, so after a failed one the next try waits for another edit and
    // another full minute, and doesn't come at each event.
    m_editsKept = edits;
    m_keptAt = m_clock.now();
    keepLearntWords();
    m_stats.keep();
}

void MainForm::keepLearntWords() {
    // Stays empty when the save succeeds. A first failure shows its notice, a second with the same
    // cause returns early, and a success then differs from the remembered notice and clears it,
    // provided the title still shows it.
    std::string notice;
    try {
        m_words.saveModel();
    } catch (const predict::UserModelWriteFailure& failure) {
        notice = "mots appris non enregistrés : " + failure.cause();
    }
    // Said once while the saves fail, and gone once one succeeds; the words stay
    // learnt meanwhile, for the next try.
    if (notice == m_learntWordsNotice)
        return;
    if (!notice.empty()) {
        m_givenBackNotice = false;
        m_documents.setNotice(notice);
    } else if (m_documents.notice() == m_learntWordsNotice) {
        m_documents.setNotice({});
    }
    m_learntWordsNotice = std::move(notice);
}

void MainForm::deliverKeyPresses() {
    while (!m_keyPresses.empty()) {
        // Copied before the pop, which destroys the queued element. A key is removed even when the
        // focus is elsewhere, so it isn't delivered later to the notepad.
        const notepad::KeyPress key = m_keyPresses.front();
        m_keyPresses.pop_front();
        // Only the notepad acts on them; in the scan box they move nothing that shows.
        if (m_focus != Focus::Memo1)
            continue;
        // Whatever isn't End is taken as Home, so a new kind of key needs its own branch here.
        if (key == notepad::KeyPress::End)
            m_notepad.pressEnd();
        else
            m_notepad.pressHome();
    }
}

} // namespace letrano::form
