// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's word file lies beside the program where anything may replace it, and the
// predictor reads the end of whatever text the notepad holds: any bytes must give a
// refused file or a model that writes back to itself, and offers and learning must
// hold on any text.

#include "fuzz/FuzzCheck.h"
#include "predict/Lexicon.h"
#include "predict/Predictor.h"
#include "predict/UserModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

using letrano::fuzz::require;
using namespace letrano::predict;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const std::optional<UserModel> model = UserModel::parse(bytes))
        require(UserModel::parse(model->serialize()) == *model, "a read model writes back");

    static const Lexicon lexicon = Lexicon::parse("de\t90\nl'\t80\nhomme\t50\n\xC3\xA9t\xC3\xA9\t40\n"
                                                  "aujourd'hui\t30\npeut-\xC3\xAAtre\t20\n");
    Predictor predictor(lexicon);
    for (int round = 0; round < 2; ++round) {
        const Offer offer = predictor.offer(bytes, 6);
        require(offer.replaced <= bytes.size(), "the replaced letters lie in the text");
        require(offer.words.size() <= 6, "no more words than asked");
        predictor.learn(bytes);
    }
    return 0;
}
