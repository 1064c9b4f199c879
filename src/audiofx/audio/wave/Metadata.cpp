/*
 * Formats the parsed header values and the cue list as readable text, one item per line.
 * maxSampleValue is not printed.
 */
#include "audiofx/audio/wave/Metadata.h"

#include <sstream>

namespace game::wave {

std::string Metadata::GetAllMetadataAsString() const {
    std::ostringstream out;
    out << filename << "\n";
    out << "Duration: " << duration << " s\n";
    out << "Size: " << fileBytes << "\n";
    out << "Riff type ID: " << riffTypeID << "\n";
    out << "Compression code: " << compressionCode << "\n";
    out << "Channel count: " << channelCount << "\n";
    out << "Sample rate: " << sampleRate << "\n";
    out << "Avg bytes per sec: " << avgBytesPerSec << "\n";
    out << "Block align: " << blockAlign << "\n";
    out << "Bitrate: " << bitRate << "\n";
    out << "Sample count: " << sampleCount << "\n";
    // Tells a file without a cue chunk from one whose chunk holds no entries: the latter gets the
    // "Cues:" heading and nothing below it.
    if (!cues) {
        out << "No cues";
        return out.str();
    }
    out << "Cues:\n";
    for (const Cue& cue : *cues) {
        out << " - ID: " << cue.ID << " - Name: " << cue.name << " - Position: " << cue.position
            << " - dataChunkID: " << cue.dataChunkID << "\n";
    }
    return out.str();
}

}  // namespace game::wave
