// Packs the packets of one stream into the pages of an Ogg file.
#pragma once

#include <ogg/ogg.h>

#include <string>

namespace Encoders {

class OggPages {
public:
    OggPages() { ogg_stream_init(&m_Stream, 1); }
    ~OggPages() { ogg_stream_clear(&m_Stream); }
    OggPages(const OggPages&) = delete;
    OggPages& operator=(const OggPages&) = delete;

    void Add(ogg_packet& packet) { ogg_stream_packetin(&m_Stream, &packet); }

    // What is added next begins a page. They are small, so that even a short stream has several.
    void Flush()
    {
        for (ogg_page page; ogg_stream_flush_fill(&m_Stream, &page, 512) != 0;) {
            m_strFile.append(page.header, page.header + page.header_len);
            m_strFile.append(page.body, page.body + page.body_len);
        }
    }

    const std::string& GetFile() const { return m_strFile; }

private:
    ogg_stream_state m_Stream;
    std::string m_strFile;
};

} // namespace Encoders
