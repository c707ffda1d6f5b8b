# SPDX-FileCopyrightText: 2026 Letrano maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that listen to the program's voice or to a screen reader: a
# speech-dispatcher of the test's own under a scratch folder, whose configuration sends
# audio nowhere and whose generic output module writes each text it is asked to say, on
# a line of its own after the time it was asked for. No sound card is needed. Run the
# program and the reader with XDG_RUNTIME_DIR=SCRATCH/run, XDG_CONFIG_HOME=SCRATCH/config
# and HOME=SCRATCH/home, so that they start this one.

# speech_recorder SCRATCH SAID_FILE: writes the configuration.
speech_recorder() {
    mkdir -p "$1/run" "$1/config/speech-dispatcher/modules" "$1/home"
    chmod 700 "$1/run"
    cat >"$1/record.sh" <<'RECORD'
#!/bin/sh
printf '%s %s\n' "$(date +%s.%N)" "$2" >>"$1"
RECORD
    chmod +x "$1/record.sh"
    cat >"$1/config/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
DefaultLanguage "fr"
Timeout 30
CONF
    cat >"$1/config/speech-dispatcher/modules/recorder.conf" <<CONF
GenericExecuteSynth "$1/record.sh $2 '\$DATA'"
AddVoice "fr" "MALE1" "fr"
GenericLanguage "fr" "fr" "utf-8"
CONF
    printf 'default_driver=null\n' >"$1/home/.libao"
}

# speech_recorder_stop SCRATCH: ends the speech-dispatcher the test started, if any.
speech_recorder_stop() {
    pid_file=$1/run/speech-dispatcher/pid/speech-dispatcher.pid
    [ -f "$pid_file" ] && kill "$(cat "$pid_file")" 2>/dev/null || true
}
