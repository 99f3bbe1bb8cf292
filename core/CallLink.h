#pragma once

// What a link needs besides the library's own connect and close; a TCP link needs nothing.
class CallLink {
public:
    // Before connect: 0 when the library may open the link, else the error number for which the
    // connect is refused untried. After a 0 the link is reserved for this context: a failed
    // connect gives it back with ReleaseLink, a successful one takes it with ClaimLink.
    virtual int ReserveLink() { return 0; }
    // After a successful connect: 0 when the link is as asked, else the error number for which
    // the connect is undone (the link is let go again, for the caller to close).
    virtual int ClaimLink() { return 0; }
    // Right before close, and after a failed connect: gives up what ReserveLink and ClaimLink
    // took.
    virtual void ReleaseLink() {}
    // Right before free, which releases the context as it stands: its link stays taken until
    // the program ends, as the library keeps it open.
    virtual void ForgetLink() {}
    // With someone watching, right before a data call's flush: the bytes the line holds unread,
    // or kUnreadByTheFlush where the flush counts what it discards (a socket's does).
    virtual int UnreadBytes() { return kUnreadByTheFlush; }

    static constexpr int kUnreadByTheFlush = -2;

protected:
    ~CallLink() = default;
};
