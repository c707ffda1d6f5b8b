// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "adaptive/AdaptiveKeyboard.h"
#include "core/Clock.h"
#include "form/Desktop.h"
#include "form/Focus.h"
#include "notepad/DocumentPorts.h"
#include "notepad/Documents.h"
#include "notepad/EditorHost.h"
#include "notepad/Fonts.h"
#include "notepad/Notepad.h"
#include "notepad/NotepadEditor.h"
#include "phrases/Phrases.h"
#include "recovery/JournalFile.h"
#include "recovery/NotepadJournal.h"
#include "scan/CaseAlternation.h"
#include "switch/Gestures.h"
#include "scan/KeyboardState.h"
#include "masks/MaskPictureLoader.h"
#include "scan/ScanCycle.h"
#include "scan/ScanOptions.h"
#include "scan/ScanTimers.h"
#include "scan/SpeedControl.h"
#include "switch/SwitchInput.h"
#include "switch/SwitchPress.h"
#include "scan/TextBrowsing.h"
#include "send/Sending.h"
#include "voice/Voice.h"
#include "words/CharModelFile.h"
#include "words/LetterPrediction.h"
#include "words/WordPrediction.h"
#include "stats/WritingStats.h"
#include "settings/Settings.h"
#include "look/Look.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace letrano::form {

// The main window's state and handlers, without any widget. Each handler is named
// as the window's event handler is and hands the work to the part that owns the
// rule; a window draws this state and turns each of its events into one call here.
class MainForm final : private notepad::EditorHost {
    struct NoDesktop;

public:
    // Without a desktop: questions are answered "Annuler", dialogs cancelled, and
    // there is no printer.
    explicit MainForm(scan::MaskPictureLoader& masks);
    explicit MainForm(const Desktop& desktop);
    ~MainForm() override;
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Applies the stored settings at the window's creation; `settingsPath` is where
    // the close writes them, none for a run that keeps nothing.
    void FormCreate(const settings::Settings& stored, std::optional<std::string> settingsPath);
    // Where what the program learns of the user goes, before FormCreate; beside the
    // settings file unless given.
    void useDataFolder(std::string folder) { m_dataFolder = std::move(folder); }
    // Where the character model lies, before FormCreate: while "Lettres probables" is
    // ticked it gives the probable letters and ranks the words, and while "Clavier
    // adaptatif" acts it lays the keys out; read when one of them is first ticked (by the
    // stored settings, too). A model that cannot be read leaves the lexicon's letters and
    // the keys as they are, and is said in the caption once.
    void useCharModelFile(std::string path) { m_charModelFile.usePath(std::move(path)); }
    void FormShow();
    // Writes the settings file, then the learnt words; a failure of the settings keeps
    // the window open, one of the words ends the close all the same.
    void FormClose();
    // The system or the desktop ends the program: nothing is asked, the journal is
    // flushed and kept for the next start, and everything else is written as at the
    // close, each whether or not another fails.
    void terminate();
    // Where the notepad's journal lies: in the data folder when one is given, else
    // beside the settings file; none for a run that keeps nothing.
    std::optional<std::string> journalPath() const;
    // Where the notepad's journal goes, from the next event on.
    void useJournal(recovery::JournalSink& sink) { m_journal.use(&sink); }
    // The journal could not be written: said in the caption, once until it caught up,
    // without a box to answer, and typing goes on.
    void journalFailed(const std::string& cause);
    // Everything is in the journal again after a failure: its word goes.
    void journalCaughtUp();
    // The history of the statistics met trouble while a session was kept: said in the
    // caption, as the journal's trouble is, for a box would wait for a press.
    void statisticsTrouble(const std::string& notice);
    // After FormShow: gives back what a journal found at the start kept, and says so in
    // the caption. Returns the number of characters given back.
    std::size_t giveBack(const recovery::JournalFile::Found& found);
    settings::Settings currentSettings() const;
    void FormClick();
    void FormDblClick();
    // The user picks another entry in the lower-case scan box itself.
    void ComboBox1Change(int index);
    void Timer1Timer() { m_scanCycle.Timer1Timer(); }
    void Timer2Timer() { m_alternation.Timer2Timer(); }
    void Timer3Timer() { m_alternation.Timer3Timer(); }
    // In step scanning the step switch moves the browsing caret instead.
    void Timer4Timer() {
        if (!m_options.contacteur.stepScanning)
            m_browsing.Timer4Timer();
    }
    void TrackBar1Change() { m_speed.TrackBar1Change(); }
    void SpeedButton59Click() { m_browsing.SpeedButton59Click(); }
    void CacheClavier1Click() { m_gestures.CacheClavier1Click(); }
    void Rinitialiseraprschoix1Click() { m_gestures.Rinitialiseraprschoix1Click(); }
    void Activerdoubleclic1Click() { m_gestures.Activerdoubleclic1Click(); }
    void DoubleCliceffacer1Click() { m_gestures.DoubleCliceffacer1Click(); }
    void AlternanceMAJmin1Click() { m_alternation.AlternanceMAJmin1Click(); }
    void Prdictiondemots1Click() { m_words.Prdictiondemots1Click(); }
    void Clavierparfrquence1Click() { m_gestures.Clavierparfrquence1Click(); }
    void Lettresprobables1Click() { m_letters.Lettresprobables1Click(); }
    void Clavieradaptatif1Click();
    // The character model "Clavier adaptatif" lays the keys out by, when it outlives the
    // form rather than being read from useCharModelFile's file.
    void useKeyboardModel(const predict::CharModel* model) { m_adaptive.useCharModel(model); }
    bool hasKeyboardModel() const { return m_adaptive.hasModel(); }
    void Balayageauditif1Click() { m_voice.Balayageauditif1Click(); }
    void Echovocal1Click() { m_voice.Echovocal1Click(); }
    void Lireletexte1Click() { m_voice.Lireletexte1Click(); }
    void Ecriredanslesautresapplications1Click() {
        m_sending.Ecriredanslesautresapplications1Click();
    }
    void EnvoyeravecEntre1Click() { m_sending.EnvoyeravecEntre1Click(); }
    void Phrases1Click() { m_phrases.Phrases1Click(); }
    void Direlesphrases1Click() { m_phrases.Direlesphrases1Click(); }
    phrases::Phrases& phrases() { return m_phrases; }
    // Where the text goes to other applications; before FormCreate. Without one
    // nothing is written elsewhere.
    void useDestinations(send::Destinations& port) { m_sending.usePort(port); }
    const send::Sending& sending() const { return m_sending; }
    send::Sending& sending() { return m_sending; }
    // "Textes envoyés...": the one chosen goes back into the notepad.
    void putBackSentText(std::size_t index) { m_sending.putBack(index); }
    // "Tenir des statistiques": finished sessions go to the sink while ticked.
    void Tenirdesstatistiques1Click();
    void useStatisticsSink(scan::SessionSink& sink);
    const scan::WritingStats& stats() const { return m_stats; }
    // The voice went silent by itself.
    void speechEnded() { m_voice.speechEnded(); }
    // The speech service told how it started, or that it answers again.
    void speakerAnswered() { m_voice.speakerAnswered(); }
    // Where the program speaks; before FormCreate. Without one it has no voice.
    void useSpeaker(Speaker& speaker) { m_voice.useSpeaker(speaker); }
    const scan::Voice& voice() const { return m_voice; }
    void Memo1Change();
    void Panel2MouseMove();
    void FormMouseMove();
    // The keys take the panel's font again, in its navy, until the next scan step.
    void ComboBox2Change(std::string_view text);
    void ComboBox4Change(std::string_view text) { m_fonts.ComboBox4Change(text); }
    void ComboBox5Change(std::string_view text) { m_fonts.ComboBox5Change(text); }
    void Polices1Click() { m_fonts.Polices1Click(); }
    void ToolButton3Click();
    void ToolButton5Click() { m_shell.openDocument("Lisez-moi.rtf"); }
    void Apropos1Click() { m_about.showModal(); }
    void ToolButton1Click() { m_documents.ToolButton1Click(); }
    void ToolButton2Click() { m_documents.ToolButton2Click(); }
    // Whether the window may close. Once the user has decided about the text, its
    // journal goes.
    bool FormCloseQuery();
    // "Quitter": whether the program ends. It asks as closing does, so that a
    // modified text is never dropped without a word, and keeps the learnt words and
    // the session, but no settings.
    bool Quitter1Click();
    // Whether the close or "Quitter" went through: the program ends, even when the
    // learnt words then fail to be written (that failure reaches the error box).
    bool ended() const { return m_ended; }

    // The switches, through the settings of "Réglages du contacteur". The left button
    // down and up on the window's bare surface (a click is both); the second press of
    // a quick pair, whose release is the left button's up; the right button; Space and
    // Enter, which the switch takes (true) or leaves to the focused control (false).
    void selectSwitchDown() { m_switches.selectDown(); }
    void selectSwitchUp() { m_switches.selectUp(); }
    void doubleClickDown() { m_switches.doubleClickDown(); }
    void stepSwitchDown() { m_switches.stepDown(); }
    void stepSwitchUp() { m_switches.stepUp(); }
    bool switchKeyDown(scan::SwitchKey key) { return m_switches.keyDown(key); }
    bool switchKeyUp(scan::SwitchKey key) { return m_switches.keyUp(key); }
    // The dialog's choices, brought into their ranges.
    void setSwitchSettings(const scan::SwitchSettings& settings);
    const scan::SwitchSettings& switchSettings() const { return m_options.contacteur; }
    // Whether the scan rests after rounds that no press ended.
    bool scanResting() const { return m_scanCycle.resting(); }

    // A mouse press on SpeedButton1 to SpeedButton59 (the shown mask takes it
    // instead where it lies over the key), on the word strip's SpeedButton60 to
    // SpeedButton68, on "lire", SpeedButton69, on the probable letters' SpeedButton70
    // to SpeedButton78, on "envoyer" and "vers", SpeedButton79 and SpeedButton80, or on
    // "phrases", SpeedButton81.
    void KeyButtonPress(int button);
    // The timer handler of Timer1 to Timer4 by index 0 to 3.
    void fireTimer(std::size_t index);
    // The End and Home presses queued by the last event go to the focused control.
    void deliverKeyPresses();
    // What follows every event: the queued key presses, then the offered words.
    void afterEvent();

    Clock& clock() { return m_clock; }
    scan::ScanTimers& timers() { return m_timers; }
    notepad::Notepad& notepad() { return m_notepad; }
    const notepad::NotepadEditor& editor() const { return m_editor; }
    const scan::KeyboardState& keyboard() const { return m_keyboard; }
    const scan::ScanOptions& options() const { return m_options; }
    scan::SpeedControl& speed() { return m_speed; }
    const scan::TextBrowsing& browsing() const { return m_browsing; }
    scan::WordPrediction& words() { return m_words; }
    Focus focus() const { return m_focus; }
    // The mouse rest zone: yellow with "+" once the pointer has been over it.
    bool restZoneYellow() const { return m_restZoneYellow; }
    const std::string& restZoneCaption() const { return m_restZoneCaption; }
    notepad::Documents& documents() { return m_documents; }
    notepad::Fonts& fonts() { return m_fonts; }
    const notepad::Fonts& fonts() const { return m_fonts; }
    const std::string& caption() const { return m_documents.caption(); }
    void setFocus(Focus focus) { m_focus = focus; }
    // "Affichage": the size and colours the window is drawn in.
    const look::Look& look() const { return m_look; }
    // A click on an item of "Affichage"; false when `item` is none of them.
    bool chooseLook(std::string_view item);

private:
    MainForm(scan::MaskPictureLoader& masks, std::unique_ptr<NoDesktop> desktop);
    void focusNotepad() override { m_focus = Focus::Memo1; }
    void queueKeyPress(notepad::KeyPress key) override { m_keyPresses.push_back(key); }
    // Where a file of what the program keeps of the user lies ("letrano.MOTS" for
    // ".MOTS"): in the data folder, else beside the settings file; none for a run that
    // keeps nothing.
    std::optional<std::string> dataPath(std::string_view extension) const;
    // Writes the learnt words and the session so far, a minute after the last time.
    void keepWhatIsLearnt();
    // A failure is told in the caption, not in a box: nobody asked for this save.
    void keepLearntWords();
    // Gives the words and letters the character model while "Lettres probables" is
    // ticked; a failure to read it goes in the caption once the window shows.
    void attachCharModel();

    Clock m_clock;
    scan::ScanTimers m_timers;
    notepad::Notepad m_notepad;
    notepad::NotepadEditor m_editor;
    scan::KeyboardState m_keyboard;
    scan::ScanOptions m_options;
    scan::SpeedControl m_speed;
    scan::ScanCycle m_scanCycle;
    scan::CaseAlternation m_alternation;
    scan::TextBrowsing m_browsing;
    scan::WordPrediction m_words;
    scan::LetterPrediction m_letters;
    adaptive::AdaptiveKeyboard m_adaptive;
    scan::Voice m_voice;
    scan::WritingStats m_stats;
    scan::SessionSink* m_statsSink = nullptr;
    send::Sending m_sending;
    phrases::Phrases m_phrases;
    scan::SwitchPress m_switchPress;
    scan::Gestures m_gestures;
    scan::SwitchInput m_switches;
    notepad::Documents m_documents;
    notepad::Fonts m_fonts;
    recovery::NotepadJournal m_journal;
    // When what the program learns was last written, and the edits seen then.
    std::int64_t m_keptAt = 0;
    unsigned m_editsKept = 0;
    // The caption tells that a text was given back, until the user writes on.
    bool m_givenBackNotice = false;
    // What the caption says of the learnt words' last failed save; empty once saved.
    std::string m_learntWordsNotice;
    bool m_ended = false;
    // The word of a failure to keep the journal, while it is not made good.
    std::string m_journalNotice;
    std::unique_ptr<NoDesktop> m_noDesktop;
    notepad::Printer& m_printer;
    Shell& m_shell;
    AboutBox& m_about;
    std::optional<std::string> m_settingsPath;
    std::optional<std::string> m_dataFolder;
    Focus m_focus = Focus::ComboBox1;
    bool m_restZoneYellow = false;
    std::string m_restZoneCaption;
    look::Look m_look;
    scan::CharModelFile m_charModelFile;
    std::string m_charModelNotice; // for the caption, once the window shows
    bool m_shown = false;

    std::deque<notepad::KeyPress> m_keyPresses;
};

} // namespace letrano::form
