-- ============================================================================
-- EXPENSE CLAIM TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Klaim penggantian biaya (reimbursement) karyawan: header berisi
--              karyawan, keperluan, total klaim, nilai disetujui dan nomor
--              pembayaran; item berisi biaya per nota dengan kategori dan akun
--              beban.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel expense_claim dan
--              expense_claim_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master employee dan chart_of_accounts harus sudah ada
-- sebelum script ini dijalankan; expense_claim dibuat sebelum
-- expense_claim_item. Urutan insert: header klaim lebih dulu, lalu baris nota.
-- Menghapus expense_claim ikut menghapus semua itemnya (CASCADE); karyawan dan
-- akun yang sudah dipakai klaim tidak bisa dihapus (RESTRICT).
-- account_id di item boleh kosong selama klaim belum diperiksa finance.
-- currency_code disimpan sebagai kode (IDR) dan payment_number sebagai nomor
-- bukti kas keluar (PAY-202605-0002) tanpa foreign key.
--
-- Relasi expense_claim:
--   employee_id → employee.employee_id (RESTRICT, NOT NULL)
--
-- Relasi expense_claim_item:
--   expense_claim_id → expense_claim.expense_claim_id (CASCADE, NOT NULL)
--   account_id → chart_of_accounts.account_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS expense_claim_item CASCADE;
DROP TABLE IF EXISTS expense_claim CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: expense_claim (HEADER)
-- Description: Header klaim reimbursement karyawan
-- ----------------------------------------------------------------------------
CREATE TABLE expense_claim (
    expense_claim_id VARCHAR(36) PRIMARY KEY,
    claim_number     VARCHAR(20) NOT NULL,
    claim_date       DATE NOT NULL DEFAULT CURRENT_DATE,
    employee_id      VARCHAR(36) NOT NULL,
    purpose          VARCHAR(255) NOT NULL,
    currency_code    VARCHAR(10) NOT NULL DEFAULT 'IDR',
    exchange_rate    NUMERIC(15,4) NOT NULL DEFAULT 1,
    total_amount     NUMERIC(15,2) NOT NULL DEFAULT 0,
    approved_amount  NUMERIC(15,2) NOT NULL DEFAULT 0,
    status           VARCHAR(20) NOT NULL DEFAULT 'draft',
    approved_by      VARCHAR(70),
    payment_number   VARCHAR(20),
    notes            VARCHAR(255),
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_expense_claim_number UNIQUE (claim_number),
    CONSTRAINT chk_expense_claim_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_expense_claim_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_expense_claim_approved_amount CHECK (approved_amount >= 0),
    CONSTRAINT chk_expense_claim_status CHECK (status IN ('draft', 'submitted', 'approved', 'rejected', 'paid')),

    CONSTRAINT fk_expense_claim_employee FOREIGN KEY (employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_expense_claim_employee ON expense_claim(employee_id);
CREATE INDEX idx_expense_claim_date ON expense_claim(claim_date);
CREATE INDEX idx_expense_claim_status ON expense_claim(status);
CREATE INDEX idx_expense_claim_payment_number ON expense_claim(payment_number);

-- ----------------------------------------------------------------------------
-- Table: expense_claim_item (DETAIL)
-- Description: Satu nota atau bukti biaya dalam klaim
-- ----------------------------------------------------------------------------
CREATE TABLE expense_claim_item (
    expense_claim_item_id VARCHAR(36) PRIMARY KEY,
    expense_claim_id      VARCHAR(36) NOT NULL,
    line_no               INTEGER NOT NULL,
    expense_date          DATE NOT NULL,
    expense_category      VARCHAR(20) NOT NULL,
    account_id            VARCHAR(36),
    description           VARCHAR(255) NOT NULL,
    receipt_number        VARCHAR(50),
    amount                NUMERIC(15,2) NOT NULL,
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_expense_claim_item_line UNIQUE (expense_claim_id, line_no),
    CONSTRAINT chk_expense_claim_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_expense_claim_item_category CHECK (expense_category IN ('transport', 'accommodation', 'meal', 'fuel', 'office_supply', 'communication', 'other')),
    CONSTRAINT chk_expense_claim_item_amount CHECK (amount > 0),

    CONSTRAINT fk_expense_claim_item_header FOREIGN KEY (expense_claim_id)
        REFERENCES expense_claim(expense_claim_id) ON DELETE CASCADE,
    CONSTRAINT fk_expense_claim_item_account FOREIGN KEY (account_id)
        REFERENCES chart_of_accounts(account_id) ON DELETE RESTRICT
);

CREATE INDEX idx_expense_claim_item_account ON expense_claim_item(account_id);
CREATE INDEX idx_expense_claim_item_expense_date ON expense_claim_item(expense_date);
CREATE INDEX idx_expense_claim_item_category ON expense_claim_item(expense_category);
CREATE INDEX idx_expense_claim_item_receipt ON expense_claim_item(receipt_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama expense_claim:
--   claim_number     : nomor klaim, format EXP-YYYYMM-NNNN, unik; dibuat
--                      aplikasi saat klaim pertama kali disimpan
--   employee_id      : karyawan yang mengeluarkan uang pribadi dan meminta
--                      penggantian
--   purpose          : keperluan biaya, misalnya nama kunjungan atau kegiatan
--   currency_code    : mata uang klaim (kode dari master currency);
--                      exchange_rate = kurs ke IDR, 1 untuk IDR
--   total_amount     : jumlah amount semua item = nilai yang diklaim
--   approved_amount  : nilai yang disetujui; boleh lebih kecil dari
--                      total_amount bila ada nota yang melebihi plafon atau
--                      tidak sah
--   approved_by      : username atasan atau finance yang menyetujui atau
--                      menolak
--   payment_number   : nomor bukti kas keluar (cash_payment) yang membayar
--                      klaim; terisi saat status paid
--
-- Penjelasan kolom utama expense_claim_item:
--   expense_date     : tanggal pada nota; klaim lebih dari 30 hari setelah
--                      tanggal ini ditolak aplikasi
--   expense_category : transport, accommodation, meal, fuel, office_supply,
--                      communication, other; menentukan plafon dan usulan akun
--   account_id       : akun beban yang didebit; diisi finance saat memeriksa
--                      klaim, kosong selama submitted
--   receipt_number   : nomor nota, kuitansi atau kode booking tiket; diindeks
--                      untuk menolak nota yang diklaim dua kali
--   amount           : nilai nota dalam currency_code header; selalu positif
--
-- Status workflow (header):
--   draft     → disusun karyawan; nota boleh ditambah, diubah atau dihapus
--   submitted → diajukan dengan foto nota; menunggu pemeriksaan atasan dan
--               finance
--   approved  → disetujui sebesar approved_amount; akun beban terisi dan klaim
--               masuk antrean pembayaran
--   rejected  → ditolak seluruhnya; alasan dicatat di notes, approved_amount =
--               0
--   paid      → dibayar lewat cash_payment (payment_number terisi); klaim
--               dikunci
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   employee          : EMP-0001, EMP-0003, EMP-0004, EMP-0005, EMP-0007
--   chart_of_accounts : 6-1200, 6-1300, 6-1500
--   currency          : IDR (ditulis sebagai kode di currency_code, tanpa
--                       foreign key)
--
-- Tabel referensi contoh data (expense_claim):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+------------+----------+---------------------------------+--------------+-----------------+-----------+----------------+-----------------+
-- | claim_number    | claim_date | employee | purpose                         | total_amount | approved_amount | status    | approved_by    | payment_number  |
-- +-----------------+------------+----------+---------------------------------+--------------+-----------------+-----------+----------------+-----------------+
-- | EXP-202605-0001 | 2026-05-15 | EMP-0001 | Kunjungan CUST-0002 di Surabaya |   3170000.00 |      3170000.00 | paid      | admin          | PAY-202605-0002 |
-- | EXP-202605-0002 | 2026-05-18 | EMP-0003 | ATK dan BBM operasional gudang  |    435000.00 |       435000.00 | approved  | admin          | (kosong)        |
-- | EXP-202605-0003 | 2026-05-20 | EMP-0007 | Kabel LAN ruang server          |    275000.00 |            0.00 | submitted | (kosong)       | (kosong)        |
-- | EXP-202605-0004 | 2026-05-21 | EMP-0004 | Konsumsi wawancara kandidat     |    380000.00 |            0.00 | rejected  | siti.rahmawati | (kosong)        |
-- | EXP-202605-0005 | 2026-05-27 | EMP-0005 | Parkir dan bensin setor bank    |         0.00 |            0.00 | draft     | (kosong)       | (kosong)        |
-- +-----------------+------------+----------+---------------------------------+--------------+-----------------+-----------+----------------+-----------------+
--
-- Semua contoh memakai currency_code IDR dan exchange_rate 1.0000.
--
-- Tabel referensi contoh data (expense_claim_item):
--
-- +-----------------+---------+--------------+------------------+----------+------------------------------------+----------------+------------+
-- | expense_claim   | line_no | expense_date | expense_category | account  | description                        | receipt_number | amount     |
-- +-----------------+---------+--------------+------------------+----------+------------------------------------+----------------+------------+
-- | EXP-202605-0001 |       1 | 2026-05-12   | transport        | 6-1200   | Tiket pesawat CGK-SUB pulang pergi | GA-KB7Q2M      | 1850000.00 |
-- | EXP-202605-0001 |       2 | 2026-05-12   | accommodation    | 6-1200   | Hotel Surabaya 1 malam             | HTL-55120      |  650000.00 |
-- | EXP-202605-0001 |       3 | 2026-05-13   | meal             | 6-1200   | Makan dinas 2 hari                 | (kosong)       |  300000.00 |
-- | EXP-202605-0001 |       4 | 2026-05-13   | transport        | 6-1200   | Taksi bandara - kantor customer pp | TX-889201      |  370000.00 |
-- | EXP-202605-0002 |       1 | 2026-05-16   | office_supply    | 6-1300   | Lakban dan spidol gudang           | NT-00417       |  185000.00 |
-- | EXP-202605-0002 |       2 | 2026-05-16   | fuel             | 6-1200   | BBM mobil operasional gudang       | SPBU-3412      |  250000.00 |
-- | EXP-202605-0003 |       1 | 2026-05-19   | other            | (kosong) | Kabel LAN Cat6 20 m dan konektor   | NT-10933       |  275000.00 |
-- | EXP-202605-0004 |       1 | 2026-05-20   | meal             | (kosong) | Makan siang 4 kandidat             | NT-20781       |  380000.00 |
-- +-----------------+---------+--------------+------------------+----------+------------------------------------+----------------+------------+
--
-- Perhitungan EXP-202605-0001: 1850000.00 + 650000.00 + 300000.00 + 370000.00 =
-- 3170000.00; dibayar penuh lewat PAY-202605-0002 pada 2026-05-26.
-- EXP-202605-0004 ditolak Finance karena konsumsi wawancara dibebankan ke
-- anggaran rekrutmen HR, bukan lewat klaim pribadi; EXP-202605-0005 masih
-- draft tanpa nota sehingga total_amount 0. approved_by berisi pemutus
-- terakhir menurut matriks approval_request: klaim kepala departemen
-- (EMP-0001, EMP-0003) diputus Direktur, di contoh ini lewat akun admin.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. total_amount adalah jumlah amount semua item; hitung ulang di aplikasi
--    (atau trigger) dalam satu transaksi database bersama perubahan item.
--    Aturan approved_amount <= total_amount melibatkan dua kolom dan divalidasi
--    di aplikasi.
-- 2. Hapus klaim hanya selama status draft; item ikut terhapus karena
--    fk_expense_claim_item_header memakai ON DELETE CASCADE. Setelah submitted,
--    gunakan status rejected.
-- 3. Penyetuju (approved_by) tidak boleh karyawan yang mengajukan; untuk klaim
--    atasan sendiri (EXP-202605-0001) persetujuan naik ke level berikutnya
--    lewat modul approval.
-- 4. Plafon per kategori (misalnya hotel maksimal per malam menurut jabatan)
--    diperiksa aplikasi saat submitted; kelebihan plafon mengurangi
--    approved_amount, bukan amount.
-- 5. Jurnal saat paid: debit akun beban tiap item sebesar amount yang
--    disetujui, kredit akun kas/bank dari cash_payment; account_id wajib terisi
--    sebelum status approved.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
